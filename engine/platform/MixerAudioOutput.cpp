#include "engine/platform/MixerAudioOutput.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/VoiceMixer.h"

#ifdef CONVOY_HAVE_MIXER
#include <SDL.h>
#include <SDL_mixer.h>
#endif

namespace eng {

#ifdef CONVOY_HAVE_MIXER

namespace {
constexpr int kRate = 44100;
constexpr int kChannels = 2;
} // namespace

// SDL_mixer opens the device and calls the hook for each block it plays; the voices are summed
// and limited by the engine's own mixer rather than by SDL_mixer's channels, whose sum saturates
// at full scale. The hook runs on the audio thread, so every touch of the mixer holds the lock.
struct MixerAudioOutput::Impl {
    std::mutex lock;
    VoiceMixer mixer{kRate, kChannels};
    // Each clip's samples, copied once, so the audio thread never reads a clip being rendered.
    // Only the game's thread touches this map.
    std::unordered_map<const AudioClip*, VoiceMixer::Samples> samples;

    VoiceMixer::Samples SamplesOf(const AudioClip& clip) {
        auto it = samples.find(&clip);
        if (it != samples.end()) return it->second;
        auto copy = std::make_shared<const std::vector<float>>(clip.Samples());
        return samples.emplace(&clip, std::move(copy)).first->second;
    }

    static void Fill(void* self, Uint8* stream, int bytes) {
        auto* impl = static_cast<Impl*>(self);
        const size_t frames = static_cast<size_t>(bytes) / (sizeof(int16_t) * kChannels);
        std::lock_guard<std::mutex> hold(impl->lock);
        impl->mixer.Render(reinterpret_cast<int16_t*>(stream), frames);
    }
};

MixerAudioOutput::MixerAudioOutput() : impl_(std::make_unique<Impl>()) {}

std::optional<std::string> MixerAudioOutput::Open(std::unique_ptr<MixerAudioOutput>& out) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no sound device: ") + SDL_GetError();
    // The exact format asked for: SDL converts to the device's own, and the hook writes it.
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) != 0) {
        std::string why = std::string("no sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return why;
    }
    out.reset(new MixerAudioOutput());
    Mix_HookMusic(&Impl::Fill, out->impl_.get());
    return std::nullopt;
}

MixerAudioOutput::~MixerAudioOutput() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

uint64_t MixerAudioOutput::Start(const AudioClip& clip, float gain, bool loop, float pitch) {
    // The samples are rendered on the game's thread, before the audio thread is held up.
    VoiceMixer::Samples samples = impl_->SamplesOf(clip);
    std::lock_guard<std::mutex> hold(impl_->lock);
    return impl_->mixer.Start(std::move(samples), clip.sampleRate(), gain, loop, pitch);
}

void MixerAudioOutput::SetGain(uint64_t voice, float gain) {
    std::lock_guard<std::mutex> hold(impl_->lock);
    impl_->mixer.SetGain(voice, gain);
}

void MixerAudioOutput::Stop(uint64_t voice) {
    std::lock_guard<std::mutex> hold(impl_->lock);
    impl_->mixer.Stop(voice);
}

bool MixerAudioOutput::IsPlaying(uint64_t voice) const {
    std::lock_guard<std::mutex> hold(impl_->lock);
    return impl_->mixer.IsPlaying(voice);
}

#else

struct MixerAudioOutput::Impl {};
MixerAudioOutput::MixerAudioOutput() = default;
MixerAudioOutput::~MixerAudioOutput() = default;
std::optional<std::string> MixerAudioOutput::Open(std::unique_ptr<MixerAudioOutput>&) {
    return std::string("the game was built without SDL2_mixer");
}
uint64_t MixerAudioOutput::Start(const AudioClip&, float, bool, float) {
    return 0;
}
void MixerAudioOutput::SetGain(uint64_t, float) {}
void MixerAudioOutput::Stop(uint64_t) {}
bool MixerAudioOutput::IsPlaying(uint64_t) const {
    return false;
}

#endif

} // namespace eng
