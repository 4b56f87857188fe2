#version 440
// The second blur pass of the glass backdrop, then the saturation matrix, cut to the panel's
// rounded shape. The source is the horizontally blurred capture of what lies behind the panel;
// `captureOrigin`/`captureSize` say where that capture sits relative to the panel.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 panelSize;     // pixels
    vec2 captureOrigin; // pixels, the capture's top-left relative to the panel
    vec2 captureSize;   // pixels
    vec2 texelStep;     // one texel of the capture, vertically
    float sigma;        // in texels
    float radius;       // corner radius, pixels
    vec4 redRow;
    vec4 greenRow;
    vec4 blueRow;
    vec4 alphaRow;
    vec4 offsets;
};

layout(binding = 1) uniform sampler2D source;

float roundedCoverage(vec2 p, vec2 size, float r) {
    vec2 q = abs(p - size * 0.5) - (size * 0.5 - vec2(r));
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    return clamp(0.5 - d, 0.0, 1.0);
}

void main() {
    vec2 pixel = qt_TexCoord0 * panelSize;
    vec2 uv = (pixel - captureOrigin) / captureSize;
    vec4 sum = texture(source, uv);
    float total = 1.0;
    int reach = int(ceil(3.0 * sigma));
    for (int i = 1; i <= 24; ++i) {
        if (i > reach)
            break;
        float w = exp(-0.5 * float(i * i) / (sigma * sigma));
        vec2 off = texelStep * float(i);
        sum += w * (texture(source, uv + off) + texture(source, uv - off));
        total += 2.0 * w;
    }
    vec4 c = sum / total;
    // The matrix works on straight colour; the texture holds premultiplied colour.
    vec3 rgb = c.a > 0.0 ? c.rgb / c.a : vec3(0.0);
    vec4 straight = vec4(rgb, c.a);
    vec4 filtered = vec4(dot(redRow, straight), dot(greenRow, straight), dot(blueRow, straight),
                         dot(alphaRow, straight)) + offsets;
    filtered = clamp(filtered, 0.0, 1.0);
    float cover = roundedCoverage(pixel, panelSize, radius);
    fragColor = vec4(filtered.rgb * filtered.a, filtered.a) * cover * qt_Opacity;
}
