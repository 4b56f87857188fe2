#version 440
// One direction of a separable Gaussian blur. `texelStep` is one texel along the blur direction.

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 texelStep;
    float sigma; // in texels
};

layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 sum = texture(source, qt_TexCoord0);
    float total = 1.0;
    // Three deviations either side hold all but 0.3 % of the weight.
    int reach = int(ceil(3.0 * sigma));
    for (int i = 1; i <= 24; ++i) {
        if (i > reach)
            break;
        float w = exp(-0.5 * float(i * i) / (sigma * sigma));
        vec2 off = texelStep * float(i);
        sum += w * (texture(source, qt_TexCoord0 + off) + texture(source, qt_TexCoord0 - off));
        total += 2.0 * w;
    }
    fragColor = (sum / total) * qt_Opacity;
}
