/*
 * Sums the playing voices into interleaved stereo, one block per call. The control methods set
 * fields under the mutex and the next block reads them, so a stop, pause or gain change is heard
 * as a ramp rather than a jump. renderVoice cuts a block into spans of steady or linearly changing
 * gain and hands each to renderSpan, which moves the voice through its clip. render then drops the
 * voices that finished. mix and advance share this path, so voices also move on, end and loop when
 * there is no buffer.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/check.h"

namespace engine::audio {

namespace {

// A clip that starts away from zero would click when it starts; those fade in.
constexpr float kStartClickLevel = 1e-3f;

// NaN and infinity become 0 and negatives rise to 0, so a ramp always has a finite target. An
// infinite one would give renderVoice a frame count that no int can hold.
float clampGain(float gain) { return std::isfinite(gain) ? std::max(gain, 0.0f) : 0.0f; }

}  // namespace

Mixer::Mixer(int outputRate) {
    voices_.reserve(64);
    setOutputRate(outputRate);
}

void Mixer::setOutputRate(int rate) {
    if (rate <= 0) return;
    std::lock_guard lock(mutex_);
    outputRate_ = rate;
    // At 48000 Hz the ramp lasts 192 frames, so the gain moves by 1/192 per frame. The inner max
    // stops very low rates from giving a step above 1.
    rampStep_ = static_cast<float>(1.0 / std::max(1.0, kRampSeconds * rate));
}

int Mixer::outputRate() const {
    std::lock_guard lock(mutex_);
    return outputRate_;
}

VoiceId Mixer::play(ClipPtr clip, float gain, bool loop) {
    if (!clip || clip->frameCount() == 0 || clip->sampleRate <= 0) return kNoVoice;
    Voice voice;
    voice.gain = clampGain(gain);
    voice.loop = loop;
    // This must read the clip before the move below empties the pointer. audible() is asked first,
    // so a silent clip's samples are not touched.
    const bool softStart = clip->audible() && std::fabs(clip->sample(0)) > kStartClickLevel;
    voice.clip = std::move(clip);
    std::lock_guard lock(mutex_);
    // Taking the id and appending the voice under one lock keeps the list in id order even when
    // several threads start voices.
    voice.id = nextId_++;
    MINIGOLF_CHECK(voices_.empty() || voices_.back().id < voice.id, "voice ids rise along the voice list");
    // Starting at 0 makes renderVoice ramp up to the gain. Under the global pause 0 is also the
    // held target, so the voice waits at its first frame.
    voice.current = (softStart || allPaused_) ? 0.0f : voice.gain;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void Mixer::stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    // The flag hides the voice from findLocked at once, so a stopped id can't be steered or
    // revived, while the voice stays in the list until its fade is over.
    if (auto* v = findLocked(id)) v->stopping = true;
}

void Mixer::setPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->paused = paused;
}

void Mixer::setGain(VoiceId id, float gain) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->gain = clampGain(gain);
}

void Mixer::setLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (auto* v = findLocked(id)) v->loop = loop;
}

bool Mixer::isPlaying(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const auto* v = findLocked(id);
    return v && !v->paused;
}

bool Mixer::isActive(VoiceId id) const {
    std::lock_guard lock(mutex_);
    return findLocked(id) != nullptr;
}

std::optional<double> Mixer::positionSeconds(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const auto* v = findLocked(id);
    if (!v) return std::nullopt;
    // The position counts clip frames, so it is divided by the clip's rate, not the output's.
    // play() turns away clips whose rate is not positive.
    return v->position / v->clip->sampleRate;
}

std::size_t Mixer::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void Mixer::setAllPaused(bool paused) {
    std::lock_guard lock(mutex_);
    allPaused_ = paused;
}

bool Mixer::allPaused() const {
    std::lock_guard lock(mutex_);
    return allPaused_;
}

void Mixer::setMasterGain(float gain) {
    std::lock_guard lock(mutex_);
    masterGain_ = clampGain(gain);
}

void Mixer::mix(float* stereoOut, int frames) {
    if (!stereoOut || frames <= 0) return;
    // renderSpan adds to the buffer, so it has to start at zero. With no voices the block stays
    // silent.
    std::fill(stereoOut, stereoOut + 2 * static_cast<std::size_t>(frames), 0.0f);
    std::lock_guard lock(mutex_);
    render(stereoOut, frames);
    for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(frames); ++i)
        stereoOut[i] = std::clamp(stereoOut[i] * masterGain_, -1.0f, 1.0f);
}

void Mixer::advance(int frames) {
    if (frames <= 0) return;
    std::lock_guard lock(mutex_);
    render(nullptr, frames);
}

void Mixer::render(float* stereoOut, int frames) {
    for (auto& voice : voices_) renderVoice(voice, stereoOut, frames);
    // Erasing waits until every voice is rendered, as it shifts the vector. It keeps the order of
    // the rest, which the id check in play() relies on.
    std::erase_if(voices_, [](const Voice& v) { return v.finished; });
}

// Each pass plays one span: the rest of the block if the gain has settled, otherwise as much of
// the ramp as fits. A voice at 0.5 that is stopped at 48000 Hz needs about 96 frames to fade; a
// 64-frame block takes it to about 0.17, and the next one ends the fade and marks it finished.
void Mixer::renderVoice(Voice& voice, float* stereoOut, int frames) const {
    int done = 0;
    while (done < frames && !voice.finished) {
        float* out = stereoOut ? stereoOut + 2 * static_cast<std::size_t>(done) : nullptr;
        const bool isHeld = held(voice);
        const float target = isHeld ? 0.0f : voice.gain;
        if (voice.current == target) {
            if (isHeld) {
                // Silent and held: a stopped voice is done, a paused one keeps its place.
                if (voice.stopping) voice.finished = true;
                return;
            }
            const int used = renderSpan(voice, out, frames - done, voice.current, 0.0f);
            MINIGOLF_CHECK(used > 0 && used <= frames - done, "a span plays at least one of its frames");
            done += used;
            continue;
        }
        const float difference = target - voice.current;
        // Rounding up keeps the change per frame within rampStep_. A ramp longer than the block
        // goes on in the next call, worked out again from the gain reached.
        const int rampFrames = std::max(1, static_cast<int>(std::ceil(std::fabs(difference) / rampStep_)));
        const int span = std::min(rampFrames, frames - done);
        const float step = difference / static_cast<float>(rampFrames);
        const int used = renderSpan(voice, out, span, voice.current, step);
        MINIGOLF_CHECK(used > 0 && used <= span, "a ramp's span plays at least one of its frames");
        // Storing the target itself lets the equality test above succeed; a computed sum could
        // miss it by a rounding error and start another ramp.
        voice.current = used == rampFrames ? target : voice.current + step * static_cast<float>(used);
        MINIGOLF_CHECK(std::isfinite(voice.current) && voice.current >= -rampStep_,
                       "a voice's gain ramps between silence and its target");
        done += used;
    }
}

int Mixer::renderSpan(Voice& voice, float* stereoOut, int frames, float gainStart, float gainStep) const {
    const AudioClip& clip = *voice.clip;
    const auto length = static_cast<double>(clip.frameCount());
    // Clip frames per output frame: a 44100 Hz clip on a 48000 Hz output moves 0.91875 frames at a
    // time.
    const double step = static_cast<double>(clip.sampleRate) / outputRate_;
    double position = voice.position;
    MINIGOLF_CHECK(step > 0.0 && position >= 0.0 && position < length, "a playing voice is inside its clip");

    if (!stereoOut || !clip.audible()) {  // a silent clip only moves time on
        const double end = position + step * frames;
        if (end < length) {
            voice.position = end;
            return frames;
        }
        if (voice.loop) {
            // One span can pass the end several times, so a single subtraction is not enough: from
            // 90 in a clip of 100, 250 frames at step 1 reach 340 and wrap to 40.
            voice.position = std::fmod(end, length);
            return frames;
        }
        voice.finished = true;
        // Counts the frames that start inside the clip: from 90 of 100 at step 4 that is 2.5,
        // rounded up to 3, as the sample loop below would count.
        return std::clamp(static_cast<int>(std::ceil((length - position) / step)), 1, frames);
    }

    const std::size_t last = clip.samples.size() - 1;
    for (int i = 0; i < frames; ++i) {
        const auto index = static_cast<std::size_t>(position);
        MINIGOLF_CHECK(index <= last, "a voice reads inside its clip");
        const auto fraction = static_cast<float>(position - static_cast<double>(index));
        const float a = clip.sample(index);
        // Interpolating across the loop seam reads the clip's start, so the seam stays smooth.
        const float b = index < last ? clip.sample(index + 1) : (voice.loop ? clip.sample(0) : 0.0f);
        // The first frame gets gainStart unchanged, and the caller's next span starts one gainStep
        // after the last frame, so spans join without a jump.
        const float value = (a + (b - a) * fraction) * (gainStart + gainStep * static_cast<float>(i));
        stereoOut[2 * i] += value;
        stereoOut[2 * i + 1] += value;
        position += step;
        if (position >= length) {
            if (!voice.loop) {
                voice.position = length;
                voice.finished = true;
                return i + 1;
            }
            position = std::fmod(position, length);
        }
    }
    voice.position = position;
    return frames;
}

void Mixer::adoptClips(const AudioLibrary& library) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        ClipPtr same = library.find(v.clip->name);
        // Equal length and rate keep the voice's position inside the new clip and at the same
        // moment in time.
        if (same && same->frameCount() == v.clip->frameCount() && same->sampleRate == v.clip->sampleRate)
            v.clip = std::move(same);
    }
}

// One template serves both findLocked overloads: a const list yields a pointer to const. The
// front() call sits in decltype and is never run, so an empty list is fine.
template <class Voices>
auto* Mixer::findIn(Voices& voices, VoiceId id) {
    decltype(&voices.front()) found = nullptr;
    if (id == kNoVoice) return found;
    for (auto& v : voices)
        if (v.id == id && !v.stopping && !v.finished) found = &v;
    return found;
}

Mixer::Voice* Mixer::findLocked(VoiceId id) { return findIn(voices_, id); }
const Mixer::Voice* Mixer::findLocked(VoiceId id) const { return findIn(voices_, id); }

}  // namespace engine::audio
