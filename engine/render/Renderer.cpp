#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/input/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderPass.h"

namespace eng {

void Renderer::AddPass(RenderPass* pass) {
    passes_.push_back(pass);
    std::stable_sort(passes_.begin(), passes_.end(),
                     [](RenderPass* a, RenderPass* b) { return a->Order() < b->Order(); });
}

void Renderer::RemovePass(RenderPass* pass) {
    passes_.erase(std::remove(passes_.begin(), passes_.end(), pass), passes_.end());
}

void Renderer::OnRender() {
    // The screen is the window's drawable size; the passes draw inside its play area.
    Screen::SetSize(window_.width(), window_.height());
    window_.BeginFrame(Screen::playArea());
    for (RenderPass* p : passes_) p->Draw(window_.width(), window_.height());
}

} // namespace eng
