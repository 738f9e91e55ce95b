#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <cstring>

namespace eng {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    Uint64 lastTicks = 0;
    Uint64 frameStart = 0;
    int width = 0, height = 0;
};

std::optional<std::string> Window::Open(const Options& o, std::unique_ptr<Window>& out) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::string("cannot open a window: ") + SDL_GetError();
    // Without a display SDL quietly falls back to a driver that shows nothing; that is only
    // wanted when asked for by name (screenshots in tests use SDL_VIDEODRIVER=offscreen).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
    if (invisible && !(asked && *asked)) {
        SDL_Quit();
        return std::string("no display found");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    std::unique_ptr<Window> w(new Window());
    w->impl_ = std::make_unique<Impl>();
    w->impl_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width,
                                        o.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!w->impl_->window) {
        std::string why = std::string("cannot create a window: ") + SDL_GetError();
        SDL_Quit();
        return why;
    }
    w->impl_->gl = SDL_GL_CreateContext(w->impl_->window);
    if (!w->impl_->gl) {
        std::string why = std::string("cannot create an OpenGL 3.3 context: ") + SDL_GetError();
        SDL_DestroyWindow(w->impl_->window);
        SDL_Quit();
        return why;
    }
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(w->impl_->window, &w->impl_->width, &w->impl_->height);
    w->impl_->lastTicks = SDL_GetPerformanceCounter();
    out = std::move(w);
    return std::nullopt;
}

Window::~Window() {
    if (!impl_) return;
    if (impl_->gl) SDL_GL_DeleteContext(impl_->gl);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

bool Window::PumpEvents() {
    SDL_Event e;
    bool keepRunning = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) keepRunning = false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) keepRunning = false;
    }
    SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
    return keepRunning;
}

void Window::BeginFrame() {
    impl_->frameStart = SDL_GetPerformanceCounter();
    glViewport(0, 0, impl_->width, impl_->height);
    glClearColor(0.53f, 0.74f, 0.86f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::EndFrame() { SDL_GL_SwapWindow(impl_->window); }

void Window::CapFrameRate(int fps) {
    if (fps <= 0) return;
    const double budget = 1.0 / fps;
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    double spent = (SDL_GetPerformanceCounter() - impl_->frameStart) / freq;
    if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
}

int Window::width() const { return impl_->width; }
int Window::height() const { return impl_->height; }

float Window::TakeFrameDelta() {
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>((now - impl_->lastTicks) / static_cast<double>(SDL_GetPerformanceFrequency()));
    impl_->lastTicks = now;
    return dt;
}

} // namespace eng
