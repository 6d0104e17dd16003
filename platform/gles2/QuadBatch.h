#pragma once
// The sprite batch: collects quads of one texture (four corners in clip
// space with their texture coordinates, and one colour that multiplies the
// texture) and draws them in one call. The shader program and the buffers
// live in the current OpenGL ES 2 context.

#include <GLES2/gl2.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class QuadBatch {
public:
    struct Corner {
        float x, y; // clip space
        float u, v;
    };

    QuadBatch() = default;
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Makes the program and buffers in the current context and sets the
    // state the quads are drawn with; false when the program cannot be made.
    bool create();
    bool isReady() const { return program_ != 0; }
    // Sets the drawing state again (another frame, maybe after other GL code).
    void bind();
    // Forgets the GL objects without deleting them: their context is gone.
    void forget();

    // Corners in the order lower left, lower right, upper right, upper left.
    // A quad of another texture first draws what was collected.
    void add(GLuint texture, const Corner corners[4], const uint8_t rgba[4]);
    // Draws what was collected.
    void flush();
    // Draw calls made since the count was last reset.
    size_t drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t rgba[4];
    };
    // Quads one call draws at most: their indices fit 16 bits.
    static constexpr size_t kMaxQuads = 2048;

    GLuint program_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLint positionAttribute_ = -1, uvAttribute_ = -1, colorAttribute_ = -1;
    GLuint texture_ = 0;
    std::vector<Vertex> vertices_;
    size_t drawCalls_ = 0;
};

} // namespace platform
