/*
 * Draws a `DrawList` with one shader program, one vertex array and one array texture that holds
 * the atlas pages. `Draw` first gets the frame's images into the texture, then moves the quads'
 * texture coordinates to where those images lie, and last issues one call for each batch.
 * `Capture` runs the same path into a temporary framebuffer and reads it back. The GL state set in
 * the constructor is relied on by every later draw.
 */
#include "engine/graphics/GlDevice.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Atlas.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr Color kSideBars{0.07f, 0.05f, 0.17f, 1};

// Pixel positions become clip space, so x = 0 maps to -1 and the full width to 1. The page arrives
// as a normalized byte, hence the `* 255.0`. The tint is premultiplied to match the atlas's
// pixels.
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 screenSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec3 uvAndSharpness;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 pageFlashOpacityEdge;
out vec4 place;
out mediump vec4 tint;
out mediump vec3 finish;

void main() {
  gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
  place = vec4(uvAndSharpness.xy, pageFlashOpacityEdge.x * 255.0, uvAndSharpness.z);
  tint = vec4(color.rgb * color.a, color.a);
  finish = pageFlashOpacityEdge.yzw;
})";

// Pictures lean towards the sharper mip level; distance fields always use the first.
constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform mediump sampler2DArray atlas;
in highp vec4 place;
in vec4 tint;
in vec3 finish;
out vec4 pixel;

void main() {
  bool isField = place.w > 0.0;
  vec4 texel = texture(atlas, place.xyz, isField ? -8.0 : -0.6);
  if (isField) texel = vec4(clamp((texel.a - finish.z) * place.w + 0.5, 0.0, 1.0));
  texel *= tint;
  pixel = vec4(mix(texel.rgb, texel.aaa, finish.x), texel.a * finish.y);
})";

// Keeps the first message it meets: a shader's log if there is one, otherwise the program's. A
// shader deleted while attached lives on until its program goes, so nothing is left to free later.
GLuint LinkProgram() {
  const GLuint program = glCreateProgram();
  char problem[512] = "";
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, kVertexShader), {GL_FRAGMENT_SHADER, kFragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    if (!problem[0]) glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return program;
  if (!problem[0]) glGetProgramInfoLog(program, sizeof problem, nullptr, problem);
  glDeleteProgram(program);
  throw std::runtime_error(std::string("the shaders do not build: ") + problem);
}

// Everything but floats is normalized, so a byte of 255 reaches the shader as 1.0. The offset
// refers to the buffer bound to `GL_ARRAY_BUFFER` at this moment.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void Scissor(Vec2 low, Vec2 high) {
  const IVec2 from(RoundToInt(low.x), RoundToInt(low.y)), to(RoundToInt(high.x), RoundToInt(high.y));
  glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

void Clear(Color color) {
  glClearColor(color.r, color.g, color.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

GlDevice::GlDevice() : _pages(Runtime::Slot<Atlas>().CellSizes()) {
  _vertices.reserve(4 * DrawList::kUsualQuads);
  _program = LinkProgram();
  _screenSizeUniform = glGetUniformLocation(_program, "screenSize");

  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertexBuffer);
  glGenBuffers(1, &_indexBuffer);
  // Comes before the index buffer is bound, because the vertex array records that binding along
  // with the attributes.
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
  SetAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
  // Three floats from `uv` on, which takes in `sharpness`; the two must stay adjacent in `Vertex`.
  SetAttribute(1, 3, GL_FLOAT, offsetof(Vertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  SetAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, page));

  // Nothing else draws, so this state and the bindings above last.
  glUseProgram(_program);
  glEnable(GL_BLEND);
  // For premultiplied colour. An additive quad has opacity 0 and so writes alpha 0, which leaves
  // what is behind at full strength and adds the quad's light to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GlDevice::~GlDevice() {
  if (_isAbandoned) return;
  glDeleteBuffers(1, &_indexBuffer);
  glDeleteBuffers(1, &_vertexBuffer);
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteTextures(1, &_texture);
  glDeleteProgram(_program);
}

// Storage made by `glTexStorage3D` cannot be resized, so a new page count needs a new texture. Its
// pixels start undefined, which is fine only because `Admit` then returns all of the frame's
// images for upload.
void GlDevice::MakeTexture() {
  _texturePages = _pages.Count();
  glDeleteTextures(1, &_texture);
  glGenTextures(1, &_texture);
  glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, baked::kMipLevels, GL_RGBA8, baked::kPageSize, baked::kPageSize, _texturePages);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlDevice::UploadImages(std::span<const int> images) {
  const std::span<const int> newcomers = _pages.Admit(images);
  if (_texturePages != _pages.Count()) MakeTexture();
  for (const int image : newcomers) {
    Shielded("decoding an image", [&] {
      const AtlasPages::Spot spot = _pages.SpotOf(image);
      Atlas::Cell cell = Runtime::Slot<Atlas>().Decode(image);
      for (int level = 0; level < baked::kMipLevels; ++level) {
        if (level > 0) cell.Halve();
        // Corners are multiples of the margin, 4, so the shifts lose nothing: a corner at 12 lies
        // at 6 and then 3 in the smaller levels.
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, spot.corner.x >> level, spot.corner.y >> level, spot.page,
                        cell.size.x, cell.size.y, 1, GL_RGBA, GL_UNSIGNED_BYTE, cell.pixels.data());
      }
    });
  }
}

void GlDevice::UploadQuads(const DrawList& list) {
  _vertices.assign(list.Vertices().begin(), list.Vertices().end());
  const std::span vertices(_vertices);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const AtlasPages::Spot spot = _pages.SpotOf(list.QuadImages()[i / 4]);
    // The list's coordinates start at the cell's corner; a corner at 512 adds 512 / 2048 = 0.25.
    vertices[i].uv += Vec2(spot.corner) * (1.0f / baked::kPageSize);
    vertices[i].page = static_cast<std::uint8_t>(spot.page);
  }
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  if (vertices.size() / 4 <= _indexedQuads) return;
  // Half the vertices is twice the quads, so the index buffer seldom has to grow: 3000 quads make
  // room for 6000, and 100 for the least, 4096. The indices depend only on a quad's number, so
  // they serve later frames unchanged.
  _indexedQuads = std::max<std::size_t>(vertices.size() / 2, DrawList::kUsualQuads);
  std::vector<GLuint> indices;
  for (GLuint first = 0; first < _indexedQuads * 4; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint)), indices.data(),
               GL_STATIC_DRAW);
}

void GlDevice::Draw(const DrawList& list, Rect viewport, Color background) {
  // Has to precede `UploadQuads`, which asks for spots that only `Admit` assigns.
  UploadImages(list.Images());
  UploadQuads(list);

  // `glClear` obeys the scissor, and the last batch drawn left its own, so the test is off while
  // the whole target is cleared.
  glDisable(GL_SCISSOR_TEST);
  Clear(kSideBars);
  glEnable(GL_SCISSOR_TEST);
  Scissor(viewport.Min(), viewport.Max());
  Clear(background);

  glViewport(RoundToInt(viewport.x), RoundToInt(viewport.y), RoundToInt(viewport.width), RoundToInt(viewport.height));
  glUniform2f(_screenSizeUniform, viewport.width, viewport.height);
  for (const DrawList::Batch& batch : list.Batches()) {
    Scissor(viewport.Min() + batch.clip.Min(), viewport.Min() + batch.clip.Max());
    // The last argument is an offset in bytes: a batch that starts at quad 10 begins at 10 * 6 * 4
    // = 240.
    glDrawElements(GL_TRIANGLES, batch.quadCount * 6, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(batch.firstQuad * 6 * sizeof(GLuint)));
  }
}

Picture GlDevice::Capture(const DrawList& list, Rect viewport, Color background, IVec2 size) {
  // The window's framebuffer need not be 0, so the present binding is remembered and put back
  // after reading.
  GLint window = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
  GLuint storage = 0, target = 0;
  glGenRenderbuffers(1, &storage);
  glBindRenderbuffer(GL_RENDERBUFFER, storage);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
  Draw(list, viewport, background);
  Picture picture = Read(size);
  glBindFramebuffer(GL_FRAMEBUFFER, window);
  glDeleteFramebuffers(1, &target);
  glDeleteRenderbuffers(1, &storage);
  return picture;
}

Picture GlDevice::Read(IVec2 size) {
  Picture picture{size, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.data() + static_cast<std::size_t>(y) * size.x * 4; };
  // GL gives the bottom row first, so rows are swapped end for end; with an odd height the middle
  // one stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  return picture;
}

}  // namespace engine
