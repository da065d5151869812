// Writes every synthesized clip to a 16-bit WAV file for a listen, and reports how long the
// synthesis took:  audio_write_clips [output-folder]
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/synth_library.h"

namespace {

// WAV fields are little-endian, so the low byte goes first whatever the machine's own order:
// 0x1234 is written as 34 12.
void put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool writeWav(const std::filesystem::path& path, const engine::audio::AudioClip& clip) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's header and then the samples.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // Length of the format chunk's body, the six fields that follow.
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, static_cast<std::uint32_t>(clip.sampleRate));
    // Bytes per second: one channel of two bytes per sample.
    put32(out, static_cast<std::uint32_t>(clip.sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (std::int16_t s : clip.samples) put16(out, static_cast<std::uint16_t>(s));
    // The stream keeps its failed state, so an earlier write that failed still shows here.
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : "clips";
    std::error_code ec;
    // An error is not reported here; without the folder, each clip's write fails below and is
    // counted.
    std::filesystem::create_directories(folder, ec);
    const auto begin = std::chrono::steady_clock::now();
    const auto library = engine::audio::synthesizeGameClips();
    const auto elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin);
    std::printf("synthesized %zu clips in %.1f ms\n", library.size(), elapsed.count());
    int failures = 0;
    for (const auto& name : library.names()) {
        const auto clip = library.find(name);
        const auto path = folder / (name + ".wav");
        const bool ok = writeWav(path, *clip);
        failures += ok ? 0 : 1;
        // The floor keeps the logarithm finite for a silent clip, which prints as -180 dBFS; a
        // peak of 0.5 prints as about -6.0.
        std::printf("%-10s %6.2f s  peak %6.1f dBFS  %s%s\n", name.c_str(), clip->durationSeconds(),
                    20.0 * std::log10(std::fmax(clip->peak(), 1e-9f)), path.string().c_str(), ok ? "" : "  (write failed)");
    }
    return failures == 0 ? 0 : 1;
}
