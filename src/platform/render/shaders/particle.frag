in vec2 vCorner;
in vec4 vColor;
uniform int uAdditive;
out vec4 fragColor;
void main() {
    // A soft round puff: full in the middle, nothing at the quad's edge.
    float r = length(vCorner);
    float a = vColor.a * clamp(1.0 - r, 0.0, 1.0) * clamp(1.0 - r, 0.0, 1.0) * 1.6;
    if (a <= 0.003) discard;
    if (uAdditive == 1) fragColor = vec4(vColor.rgb * a, 1.0);
    else fragColor = vec4(vColor.rgb, min(a, 1.0));
}
