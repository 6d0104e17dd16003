#include "platform/gles2/QuadBatch.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {
// GLSL ES 1.00. Positions arrive in clip space; the colour (the tint with the
// global alpha, straight alpha) multiplies the texel, and fills draw a white
// texel. Texture coordinates need high precision in big pictures where the
// fragment shader has it.
const char* const kVertexShader = R"(
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    engine::logError("gles2", std::string("shader does not compile: ") + log);
    glDeleteShader(shader);
    return 0;
}

GLuint link(GLuint vertex, GLuint fragment) {
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // The program keeps what it needs of its shaders.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char log[512] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    engine::logError("gles2", std::string("program does not link: ") + log);
    glDeleteProgram(program);
    return 0;
}
} // namespace

QuadBatch::~QuadBatch() {
    if (program_) glDeleteProgram(program_);
    if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
}

bool QuadBatch::create() {
    GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    program_ = link(vertex, fragment);
    if (!program_) return false;
    positionAttribute_ = glGetAttribLocation(program_, "a_position");
    uvAttribute_ = glGetAttribLocation(program_, "a_uv");
    colorAttribute_ = glGetAttribLocation(program_, "a_color");

    // Every quad is two triangles over its four corners, so one index list
    // serves every batch.
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        const GLushort base = GLushort(q * 4);
        for (GLushort corner : {0, 1, 2, 0, 2, 3}) indices.push_back(GLushort(base + corner));
    }
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &vertexBuffer_);
    vertices_.reserve(kMaxQuads * 4);
    bind();
    return true;
}

void QuadBatch::bind() {
    if (!program_) return;
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = GLsizei(sizeof(Vertex));
    glEnableVertexAttribArray(GLuint(positionAttribute_));
    glVertexAttribPointer(GLuint(positionAttribute_), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(GLuint(uvAttribute_));
    glVertexAttribPointer(GLuint(uvAttribute_), 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(GLuint(colorAttribute_));
    glVertexAttribPointer(GLuint(colorAttribute_), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, rgba)));
    // Straight alpha as the software renderer blends: the colour mixed by the
    // source's alpha, the alpha added over what remains.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    texture_ = 0;
}

void QuadBatch::forget() {
    program_ = vertexBuffer_ = indexBuffer_ = 0;
    texture_ = 0;
    vertices_.clear();
}

void QuadBatch::add(GLuint texture, const Corner corners[4], const uint8_t rgba[4]) {
    if (!program_) return;
    if (texture != texture_ || vertices_.size() == kMaxQuads * 4) {
        flush();
        texture_ = texture;
    }
    for (int i = 0; i < 4; ++i) {
        Vertex v{corners[i].x, corners[i].y, corners[i].u, corners[i].v, {}};
        std::copy(rgba, rgba + 4, v.rgba);
        vertices_.push_back(v);
    }
}

void QuadBatch::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    // A new store each call: the driver need not wait for the last draw's.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls_;
    vertices_.clear();
}

} // namespace platform
