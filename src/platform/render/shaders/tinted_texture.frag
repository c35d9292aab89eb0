in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
// 1 when uTex is a font's coverage in its red channel (a quarter of an RGBA picture's memory).
uniform int uCoverage;
out vec4 fragColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (uCoverage != 0) t = vec4(1.0, 1.0, 1.0, t.r);
    fragColor = t * vColor;
}
