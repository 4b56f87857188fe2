#version 440
// The shadow of a rounded box, blurred with a Gaussian of deviation `sigma`, drawn only outside the
// box it belongs to (the box itself may be translucent). The blurred edge is the closed form of a
// Gaussian-convolved box along x, integrated numerically along y.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;      // straight colour
    vec2 itemSize;   // pixels
    vec4 shadowBox;  // x, y, width, height of the shadow's box (offset and spread applied)
    vec4 ownerBox;   // x, y, width, height of the box casting it
    float radius;    // corner radius of the owner; the shadow's follows its spread
    float spread;
    float sigma;
};

vec2 erfApprox(vec2 x) {
    vec2 s = sign(x), a = abs(x);
    x = 1.0 + (0.278393 + (0.230389 + 0.078108 * (a * a)) * a) * a;
    x *= x;
    return s - s / (x * x);
}

float gaussian(float x, float s) {
    return exp(-(x * x) / (2.0 * s * s)) / (2.5066282746 * s);
}

float edgeX(float x, float y, float s, float corner, vec2 halfSize) {
    float delta = min(halfSize.y - corner - abs(y), 0.0);
    float curved = halfSize.x - corner + sqrt(max(0.0, corner * corner - delta * delta));
    vec2 integral = 0.5 + 0.5 * erfApprox((x + vec2(-curved, curved)) * (0.70710678 / s));
    return integral.y - integral.x;
}

float blurredBox(vec2 p, vec4 box, float s, float corner) {
    vec2 halfSize = box.zw * 0.5;
    vec2 point = p - (box.xy + halfSize);
    float low = point.y - halfSize.y;
    float high = point.y + halfSize.y;
    float start = clamp(-3.0 * s, low, high);
    float end = clamp(3.0 * s, low, high);
    float stepY = (end - start) / 6.0;
    float y = start + stepY * 0.5;
    float value = 0.0;
    for (int i = 0; i < 6; ++i) {
        value += edgeX(point.x, point.y - y, s, corner, halfSize) * gaussian(y, s) * stepY;
        y += stepY;
    }
    return value;
}

float roundedCoverage(vec2 p, vec4 box, float r) {
    vec2 halfSize = box.zw * 0.5;
    vec2 q = abs(p - (box.xy + halfSize)) - (halfSize - vec2(r));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    return clamp(0.5 - d, 0.0, 1.0);
}

void main() {
    vec2 p = qt_TexCoord0 * itemSize;
    float corner = clamp(radius + spread, 0.0, 0.5 * min(shadowBox.z, shadowBox.w));
    float amount = sigma < 0.5 ? roundedCoverage(p, shadowBox, corner)
                               : blurredBox(p, shadowBox, sigma, corner);
    amount *= 1.0 - roundedCoverage(p, ownerBox, radius);
    float a = color.a * amount * qt_Opacity;
    fragColor = vec4(color.rgb * a, a);
}
