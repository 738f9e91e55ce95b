#include "engine/render/Renderer.h"

#include <algorithm>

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
    window_.BeginFrame();
    for (RenderPass* p : passes_) p->Draw(window_.width(), window_.height());
}

} // namespace eng
