/*
 * Provides a GL ES 3 context that draws into an off-screen buffer, with no window system. The
 * constructor settles the pixel format and the context, but the buffer waits for the first
 * MakeCurrent, which knows the size. Read uses the size kept there, so it must come after.
 */
#include "platform/headless/OffscreenGl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/graphics/GlDevice.h"

namespace platform {
namespace {

// EGL keeps only the latest call's error, so this has to follow directly on the call it checks.
void Require(bool isDone, const char* what) {
  if (!isDone) throw std::runtime_error(fmt::format("offscreen GL cannot {} (EGL error {:#x})", what, eglGetError()));
}

}  // namespace

OffscreenGl::OffscreenGl() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr)) {
  // The display is the process's and is never ended, which would unload the driver under the leak checker's feet.
  Require(eglInitialize(_display, nullptr, nullptr), "start");
  // clang-format off
  const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
                           EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_BUFFER_SIZE, 24, EGL_NONE};
  // clang-format on
  EGLConfig configs[64];
  // Stays 0 if the call below fails, so the search finds nothing and the check after it throws.
  EGLint count = 0;
  eglChooseConfig(_display, wanted, configs, static_cast<EGLint>(std::size(configs)), &count);
  // Deeper colours are listed first; a window has eight bits.
  const auto config = std::find_if(configs, configs + count, [&](EGLConfig candidate) {
    // The sizes asked for are minimums, so ten-bit formats match as well and have to be passed
    // over here.
    EGLint bits = 0;
    return eglGetConfigAttrib(_display, candidate, EGL_RED_SIZE, &bits) && bits == 8;
  });
  Require(config != configs + count, "find a pixel format");
  _config = *config;
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, version);
  Require(_context, "make a context");
}

OffscreenGl::~OffscreenGl() {
  // EGL puts off destroying whatever is still current, so the context is let go first.
  eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (_surface) eglDestroySurface(_display, _surface);
  eglDestroyContext(_display, _context);
}

void OffscreenGl::MakeCurrent(engine::IVec2 size) {
  // A pbuffer's size is fixed, so a new size needs a new one, while frames of the same size share
  // it.
  if (size != _size) {
    if (_surface) eglDestroySurface(_display, _surface);
    const EGLint shape[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    _surface = eglCreatePbufferSurface(_display, _config, shape);
    Require(_surface, "make a surface");
    _size = size;
  }
  Require(eglMakeCurrent(_display, _surface, _surface, _context), "be made current");
}

engine::Picture OffscreenGl::Read() const { return engine::GlDevice::Read(_size); }

}  // namespace platform
