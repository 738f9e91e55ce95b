#include "engine/platform/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <thread>

#include "engine/core/AppFocus.h"
#include "engine/core/FramePacer.h"
#include "engine/input/Input.h"

namespace eng {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    Uint64 lastTicks = 0;
    FramePacer pacer;
    // Fences of frames handed to the driver and not yet seen drawn, oldest first.
    std::deque<GLsync> inFlight;
    // Drawable size in pixels, which can differ from the window size in points; PumpEvents keeps
    // it fresh.
    int width = 0, height = 0;
    SDL_FingerID finger = 0;
    bool fingerDown = false;

    // Window coordinates (y down, points) to screen pixels (y up).
    Vec2 ToScreen(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        float sx = static_cast<float>(width) / static_cast<float>(ww > 0 ? ww : 1);
        float sy = static_cast<float>(height) / static_cast<float>(wh > 0 ? wh : 1);
        return {static_cast<float>(x) * sx, static_cast<float>(height) - static_cast<float>(y) * sy};
    }
    Vec2 FingerToScreen(float fx, float fy) const {
        return {fx * static_cast<float>(width), (1.0f - fy) * static_cast<float>(height)};
    }
    void Feed(const SDL_Event& e);
    // Waits until at most `keep` frames are still being drawn.
    void WaitForFrames(size_t keep);
};

namespace {
// The bars around the play area are dark, so the area reads as the game's screen; inside it, a
// clear sky shows wherever the world and the interface leave the background bare.
constexpr float kBars[3] = {0.04f, 0.05f, 0.07f};
constexpr float kBackground[3] = {0.53f, 0.74f, 0.86f};

double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Letters and digits are mapped by offset, which needs KeyCode to list A to Z and Alpha0 to Alpha9
// in unbroken order: SDLK_c is 2 past SDLK_a and gives A + 2. Keys with no match give None, which
// Feed drops.
KeyCode ToKeyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    default: return KeyCode::None;
    }
}
} // namespace

void Window::Impl::WaitForFrames(size_t keep) {
    // A frame the driver has not drawn within a second is let go rather than held on to.
    constexpr GLuint64 kLongestWait = 1000000000;
    while (inFlight.size() > keep) {
        glClientWaitSync(inFlight.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kLongestWait);
        glDeleteSync(inFlight.front());
        inFlight.pop_front();
    }
}

// Mouse and touch drive the one pointer. SDL also makes mouse events out of touches; those are
// skipped so a tap is not seen twice. Only the first finger down moves the pointer.
void Window::Impl::Feed(const SDL_Event& e) {
    using T = InputEvent::Type;
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        Input::InjectPointer(e.type == SDL_MOUSEBUTTONDOWN ? T::PointerDown : T::PointerUp,
                             ToScreen(e.button.x, e.button.y));
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        Input::InjectPointer(T::PointerMove, ToScreen(e.motion.x, e.motion.y));
        return;
    case SDL_FINGERDOWN:
        // A second finger is ignored, and it does not take over when the first one lifts: with
        // fingerDown false, its moves and its lift are dropped.
        if (fingerDown) return;
        fingerDown = true;
        finger = e.tfinger.fingerId;
        Input::InjectPointer(T::PointerDown, FingerToScreen(e.tfinger.x, e.tfinger.y));
        return;
    case SDL_FINGERMOTION:
        if (fingerDown && e.tfinger.fingerId == finger)
            Input::InjectPointer(T::PointerMove, FingerToScreen(e.tfinger.x, e.tfinger.y));
        return;
    case SDL_FINGERUP:
        if (!fingerDown || e.tfinger.fingerId != finger) return;
        fingerDown = false;
        Input::InjectPointer(T::PointerUp, FingerToScreen(e.tfinger.x, e.tfinger.y));
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends repeated key-down events; only the first press reaches Input.
        if (e.key.repeat) return;
        if (KeyCode k = ToKeyCode(e.key.keysym.sym); k != KeyCode::None)
            Input::InjectKey(e.type == SDL_KEYDOWN ? T::KeyDown : T::KeyUp, k);
        return;
    default: return;
    }
}

std::optional<std::string> Window::Open(const Options& o, std::unique_ptr<Window>& out) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return std::string("cannot open a window: ") + SDL_GetError();
    // Without a display SDL quietly falls back to a driver that shows nothing; that is only
    // wanted when asked for by name (screenshots in tests use SDL_VIDEODRIVER=offscreen).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool invisible = driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy"));
    if (invisible && !(asked && *asked)) {
        SDL_Quit();
        return std::string("no display found");
    }
    // These attributes shape the context and its buffers, so they must be set before
    // SDL_CreateWindow.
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
    // Swapping does not wait for the display, which leaves the pace to CapFrameRate.
    SDL_GL_SetSwapInterval(0);
    SDL_GL_GetDrawableSize(w->impl_->window, &w->impl_->width, &w->impl_->height);
    w->impl_->lastTicks = SDL_GetPerformanceCounter();
    w->impl_->pacer.StartFrame(Seconds());
    out = std::move(w);
    return std::nullopt;
}

Window::~Window() {
    if (!impl_) return;
    for (GLsync f : impl_->inFlight) glDeleteSync(f);
    if (impl_->gl) SDL_GL_DeleteContext(impl_->gl);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    SDL_Quit();
}

bool Window::PumpEvents() {
    SDL_Event e;
    bool keepRunning = true;
    // Read before the loop because Feed scales positions by this size, and again after it because
    // the events just handled may include a resize.
    SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
    // A quit request does not end the loop: the rest of the queue is still handled, so a key or
    // button release waiting behind it reaches Input.
    while (SDL_PollEvent(&e)) {
        impl_->Feed(e);
        if (e.type == SDL_QUIT) keepRunning = false;
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) keepRunning = false;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppFocus::Report(true);
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AppFocus::Report(false);
    }
    SDL_GL_GetDrawableSize(impl_->window, &impl_->width, &impl_->height);
    return keepRunning;
}

void Window::BeginFrame(const Rect& area) {
    // glClear obeys the scissor box, so the box is off while the bars are painted and depth is
    // cleared over the whole window, then set to the play area for the second clear. The box
    // counts from the bottom left in whole pixels, so fractions in area are cut off.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, impl_->width, impl_->height);
    glClearColor(kBars[0], kBars[1], kBars[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(area.x), static_cast<GLint>(area.y), static_cast<GLsizei>(area.width),
              static_cast<GLsizei>(area.height));
    glClearColor(kBackground[0], kBackground[1], kBackground[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Window::EndFrame() {
    glDisable(GL_SCISSOR_TEST);
    SDL_GL_SwapWindow(impl_->window);
    if (GLsync f = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) impl_->inFlight.push_back(f);
}

void Window::CapFrameRate(int fps) {
    // A software driver draws on the same cores as the game: the sleep is worked out once the
    // frame is drawn, or else it sleeps while the frame is still being drawn and the two add up.
    // Uncapped, one frame may still be drawing while the next is made, and no more: a driver
    // that queues without limit (the offscreen one) grows by a frame each time round.
    impl_->WaitForFrames(fps > 0 ? 0 : 1);
    const double wait = impl_->pacer.WaitAtFrameEnd(Seconds(), fps);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

int Window::width() const {
    return impl_->width;
}
int Window::height() const {
    return impl_->height;
}

float Window::TakeFrameDelta() {
    Uint64 now = SDL_GetPerformanceCounter();
    // The ticks are subtracted as integers before any rounding to float, so the small difference
    // keeps its precision. Each call restarts the interval, so a second call in one frame would
    // return almost nothing.
    float dt = static_cast<float>((now - impl_->lastTicks) / static_cast<double>(SDL_GetPerformanceFrequency()));
    impl_->lastTicks = now;
    return dt;
}

} // namespace eng
