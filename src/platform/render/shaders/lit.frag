in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vLight;
uniform sampler2D uTex;
uniform highp sampler2DShadow uShadow;
uniform int uKind;
uniform int uReceive;
uniform int uShadowOn;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform vec3 uCameraPos;
uniform vec3 uFog;  // start, end, on
uniform vec3 uFogColor;
out vec4 fragColor;

float sunVisible() {
    if (uShadowOn == 0 || uReceive == 0) return 1.0;
    vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float z = p.z - 0.0015;
    float s = 0.0;
    s += texture(uShadow, vec3(p.xy + vec2(-0.5, -0.5) * uShadowTexel, z));
    s += texture(uShadow, vec3(p.xy + vec2(0.5, -0.5) * uShadowTexel, z));
    s += texture(uShadow, vec3(p.xy + vec2(-0.5, 0.5) * uShadowTexel, z));
    s += texture(uShadow, vec3(p.xy + vec2(0.5, 0.5) * uShadowTexel, z));
    return s * 0.25;
}

void main() {
    vec4 base = texture(uTex, vUv) * vColor;
    vec3 rgb = base.rgb;
    if (uKind == 0 || uKind == 2) {
        vec3 n = normalize(vNormal);
        float direct = max(dot(n, -uLightDir), 0.0);
        float visible = direct > 0.0 ? sunVisible() : 1.0;
        direct *= 1.0 - uShadowStrength * (1.0 - visible);
        rgb *= uAmbient + uLightColor * direct;
    }
    if (uFog.z > 0.5) {
        float d = length(vWorld - uCameraPos);
        float f = clamp((d - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        rgb = mix(rgb, uKind == 3 ? vec3(0.0) : uFogColor, f);
    }
    if (uKind == 3) fragColor = vec4(rgb * base.a, 1.0);
    else fragColor = vec4(rgb, uKind == 2 ? base.a : 1.0);
}
