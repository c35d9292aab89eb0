in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec3 uSky;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w - uCameraPos);
    float t = clamp(dir.y, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uSky, sqrt(t)), 1.0);
}
