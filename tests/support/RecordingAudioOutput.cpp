/*
 * Stands in for the sound device by keeping a list of voices that tests can query. Start appends
 * an entry, the other calls change or read it by id, and entries stay after they stop, so the
 * whole history can be checked.
 */
#include "tests/support/RecordingAudioOutput.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

RecordingAudioOutput::RecordingAudioOutput() {
    eng::AudioSystem::Get().SetOutput(this);
}

RecordingAudioOutput::~RecordingAudioOutput() {
    // The engine may be gone before this object, and another output may have been installed since;
    // either way nothing is touched.
    if (eng::Engine::Exists() && eng::AudioSystem::Get().output() == this) eng::AudioSystem::Get().SetOutput(nullptr);
}

uint64_t RecordingAudioOutput::Start(const eng::AudioClip& clip, float gain, bool loop, float pitch) {
    // Ids are the position plus one, so the first voice is 1 and 0 matches none; Find relies on
    // entries never being removed.
    voices_.push_back({voices_.size() + 1, clip.name(), gain, loop, true, pitch});
    return voices_.back().id;
}

RecordingAudioOutput::Voice* RecordingAudioOutput::Find(uint64_t id) {
    return id >= 1 && id <= voices_.size() ? &voices_[id - 1] : nullptr;
}

void RecordingAudioOutput::SetGain(uint64_t voice, float gain) {
    if (Voice* v = Find(voice); v && v->playing) v->gain = gain;
}

void RecordingAudioOutput::Stop(uint64_t voice) {
    if (Voice* v = Find(voice)) v->playing = false;
}

bool RecordingAudioOutput::IsPlaying(uint64_t voice) const {
    return voice >= 1 && voice <= voices_.size() && voices_[voice - 1].playing;
}

std::vector<RecordingAudioOutput::Voice> RecordingAudioOutput::Of(const std::string& clip) const {
    std::vector<Voice> out;
    for (const Voice& v : voices_)
        if (v.clip == clip) out.push_back(v);
    return out;
}

const RecordingAudioOutput::Voice& RecordingAudioOutput::Last(const std::string& clip) const {
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->clip == clip) return *it;
    ADD_FAILURE() << "no voice of " << clip;
    // ADD_FAILURE lets the function go on, so a static placeholder gives the returned reference
    // something lasting to refer to.
    static const Voice none{0, "", 0, false, false, 1};
    return none;
}

void RecordingAudioOutput::Finish(uint64_t voice) {
    Stop(voice);
}
