layout(location = 0) in vec4 aCentreSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
    // Two triangles from the vertex number: corners (-1,-1) (1,-1) (1,1) (-1,-1) (1,1) (-1,1).
    int i = gl_VertexID;
    vec2 c = vec2((i == 1 || i == 2 || i == 4) ? 1.0 : -1.0, (i == 2 || i == 4 || i == 5) ? 1.0 : -1.0);
    vCorner = c;
    vColor = aColor;
    vec3 p = aCentreSize.xyz + (uRight * c.x + uUp * c.y) * (aCentreSize.w * 0.5);
    gl_Position = uViewProj * vec4(p, 1.0);
}
