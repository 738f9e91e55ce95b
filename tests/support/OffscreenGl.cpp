#include "tests/support/OffscreenGl.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/ScopedEnv.h"

namespace offscreen_gl {

namespace {
const char* Driver() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && *asked ? asked : "offscreen";
}

// SDL unloads the GL libraries when a window closes, and the leak checker then reports what the
// drivers allocated as lost from an unknown module. Kept loaded, that memory stays reachable.
// The driver sits in dri/ beside Mesa's EGL library, wherever the machine's library folder is.
void KeepGlDriversLoaded() {
    static const bool done = [] {
        for (const char* lib : {"libEGL.so.1", "libGL.so.1", "libGLX_mesa.so.0"}) dlopen(lib, RTLD_NOW | RTLD_NODELETE);
        if (void* mesa = dlopen("libEGL_mesa.so.0", RTLD_NOW | RTLD_NODELETE)) {
            link_map* map = nullptr;
            if (dlinfo(mesa, RTLD_DI_LINKMAP, &map) == 0 && map && map->l_name) {
                auto driver = std::filesystem::path(map->l_name).parent_path() / "dri" / "swrast_dri.so";
                dlopen(driver.c_str(), RTLD_NOW | RTLD_NODELETE);
            }
        }
        return true;
    }();
    (void)done;
}
} // namespace

std::optional<std::string> Open(int width, int height, std::unique_ptr<eng::Window>& out) {
    KeepGlDriversLoaded();
    // The driver is chosen while the window opens; the variable is as it was after.
    ScopedEnv driver("SDL_VIDEODRIVER", Driver());
    return eng::Window::Open({"Test", width, height}, out);
}

std::string ProcessPrefix() {
    // The process cannot keep the drivers loaded from outside: its leak check is off instead.
    return std::string("env SDL_VIDEODRIVER=") + Driver() + " ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\"";
}

} // namespace offscreen_gl
