// Music and sound effects, brought to one loudness so that no clip stands out or clips.
#include <cmath>
#include <cstdio>
#include <regex>
#include <sstream>

#include "bake.h"

namespace bake {

namespace {

struct Levels {
    double rms = 0;
    double peak = 0;
};

// Reads the level of a sound from sox's own statistics.
Levels Measure(const fs::path& sound) {
    const std::string command = "sox '" + sound.string() + "' -n stats 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) Fail("cannot run sox on " + sound.string());
    std::string text;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) text += buffer;
    pclose(pipe);
    Levels l;
    std::smatch m;
    if (std::regex_search(text, m, std::regex(R"(RMS lev dB\s+(-?[\d.]+))")))
        l.rms = std::stod(m[1]);
    else
        Fail("no level for " + sound.string() + ": " + text);
    if (std::regex_search(text, m, std::regex(R"(Pk lev dB\s+(-?[\d.]+))"))) l.peak = std::stod(m[1]);
    return l;
}

// The gain that brings the sound to `rms`, held back so that its peak stays under `ceiling`.
std::string GainTo(const fs::path& sound, double rms, double ceiling) {
    const Levels l = Measure(sound);
    const double gain = std::min(rms - l.rms, ceiling - l.peak);
    std::ostringstream s;
    s << gain;
    return s.str();
}

double LoopSeconds(const std::string& abc, const fs::path& origin) {
    std::smatch m;
    if (!std::regex_search(abc, m, std::regex(R"(%\s*loop\s+([\d.]+))")))
        Fail(origin.string() + ": say the loop's length in a line '% loop SECONDS'");
    return std::stod(m[1]);
}

}  // namespace

void BakeMusic(const fs::path& abc, const fs::path& out, const std::string& soundfont) {
    const double loop = LoopSeconds(ReadFile(abc), abc);
    const std::string base = out.string();
    const std::string mid = base + ".mid";
    const std::string wav = base + ".wav";
    const std::string head = base + ".head.wav";
    const std::string tail = base + ".tail.wav";
    const std::string seamless = base + ".loop.wav";
    fs::create_directories(out.parent_path());
    Run({"abc2midi", abc.string(), "-silent", "-o", mid});
    Run({"fluidsynth", "-ni", "-q", "-g", "1.0", "-r", "44100", "-o", "synth.dynamic-sample-loading=1", "-F", wav,
         soundfont, mid});
    // What rings on past the loop's end is laid over its start, as it would sound when the loop repeats.
    const std::string length = std::to_string(loop);
    Run({"sox", "-q", wav, head, "trim", "0", length});
    Run({"sox", "-q", wav, tail, "trim", length});
    if (Measure(tail).peak > -90 && fs::file_size(tail) > 1024)
        Run({"sox", "-q", "-m", head, tail, seamless});
    else
        fs::copy_file(head, seamless, fs::copy_options::overwrite_existing);
    Run({"sox", "-q", seamless, "-C", "2", base, "trim", "0", length, "gain", GainTo(seamless, -17, -1)});
    for (const auto& f : {mid, wav, head, tail, seamless}) fs::remove(f);
}

void BakeEffect(const fs::path& recipe, const fs::path& out, int cents) {
    std::istringstream words(ReadFile(recipe));
    const std::string raw = out.string() + ".wav";
    std::vector<std::string> argv{"sox", "-q", "-n", "-r", "44100", "-c", "1", raw};
    std::string w;
    while (words >> w) {
        if (w == "#") break;
        argv.push_back(w);
    }
    if (cents != 0) argv.insert(argv.end(), {"pitch", std::to_string(cents)});
    fs::create_directories(out.parent_path());
    Run(argv);
    // Short sounds are judged by their peak more than their average: a lower target keeps them even.
    Run({"sox", "-q", raw, out.string(), "gain", GainTo(raw, -19, -1.5)});
    fs::remove(raw);
}

}  // namespace bake
