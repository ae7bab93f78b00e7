/*
 * Turns the command line into one run of a plug-in. The words become Options, which run() follows
 * in a fixed order: get the audio, start JUCE, load the plug-in, restore state and parameters,
 * prepare, then render, show the editor, save and list as asked. Render and editor share one
 * HostedPlugin, so the editor's audio carries on from the position that the render reached. Errors
 * travel as exceptions to main, which prints them and returns 1.
 */
#include "tools/host/Errors.h"
#include "tools/host/LiveEditor.h"
#include "tools/host/Settings.h"

#include <iostream>
#include <span>

namespace kivo::host
{
namespace
{
constexpr const char* usage = R"(Usage: kivo-host PLUGIN [OPTION]...
Loads a VST3 (.vst3) or VST2 (.so, .dll) and runs audio through it.

  --input WAV        mono or stereo; without it, a generated loop
  --side-chain WAV   looped if it is shorter than the input
  --output WAV       renders the input to this file, in 32-bit floats
  --rate HZ          of the generated loop (48000)
  --block SAMPLES    (512)
  --tempo BPM        (120)
  --play             runs the transport from the first bar
  --load-state FILE  restores a saved state
  --settings FILE    applies each NAME=VALUE line of the file
  --set NAME=VALUE   sets a parameter, from 0 to 1; may be repeated
  --editor SECONDS   shows the editor while the input loops
  --close-on FILE    closes the editor early, once this file exists
  --save-state FILE  saves the state at the end
  --list             prints the latency and the parameters at the end
  --help
)";

struct Options
{
    // A default File means that the option was not given; isGiven() tests for that.
    juce::File plugin, input, sideChain, output, loadState, saveState, settingsFile, closeSignal;
    juce::StringArray settings;
    double sampleRate = 48000.0;
    int blockSize = 512;
    double bpm = 120.0;
    double editorSeconds = 0.0;
    bool play = false;
    bool list = false;
};

// Options may come in any order around the one plug-in path. A repeated option overwrites the
// earlier value, except --set, which collects them.
Options parseOptions(const juce::StringArray& arguments)
{
    const auto fileAt = [](const juce::String& path)
    { return juce::File::getCurrentWorkingDirectory().getChildFile(path); };
    Options options;

    for (int i = 0; i < arguments.size(); ++i)
    {
        const juce::String& word = arguments[i];
        // Moves i on to the following word, so the loop does not take an option's value for an
        // argument. The reference called word still means the option, which the message needs.
        const auto value = [&]
        {
            if (++i == arguments.size()) fail(word + " needs a value");
            return arguments[i];
        };

        if (word == "--input") options.input = fileAt(value());
        else if (word == "--side-chain") options.sideChain = fileAt(value());
        else if (word == "--output") options.output = fileAt(value());
        else if (word == "--rate") options.sampleRate = parseNumber(word, value(), 8000, 384000);
        else if (word == "--block") options.blockSize = static_cast<int>(parseNumber(word, value(), 1, 65536));
        else if (word == "--tempo") options.bpm = parseNumber(word, value(), 1, 1000);
        else if (word == "--play") options.play = true;
        else if (word == "--load-state") options.loadState = fileAt(value());
        else if (word == "--settings") options.settingsFile = fileAt(value());
        else if (word == "--set") options.settings.add(value());
        else if (word == "--editor") options.editorSeconds = parseNumber(word, value(), 0, 86400);
        else if (word == "--close-on") options.closeSignal = fileAt(value());
        else if (word == "--save-state") options.saveState = fileAt(value());
        else if (word == "--list") options.list = true;
        else if (word.startsWith("--") || options.plugin != juce::File()) fail("unknown argument: " + word);
        else options.plugin = fileAt(word);
    }

    if (options.plugin == juce::File()) fail("no plug-in given; try --help");
    return options;
}

bool isGiven(const juce::File& file)
{
    return file != juce::File();
}

void loadState(juce::AudioProcessor& instance, const juce::File& file)
{
    juce::MemoryBlock state;
    if (!file.loadFileAsData(state)) fail("cannot open " + file.getFullPathName());
    instance.setStateInformation(state.getData(), static_cast<int>(state.getSize()));
}

void saveState(juce::AudioProcessor& instance, const juce::File& file)
{
    juce::MemoryBlock state;
    instance.getStateInformation(state);
    if (!file.replaceWithData(state.getData(), state.getSize())) fail("cannot write " + file.getFullPathName());
}

Audio render(HostedPlugin& plugin, const Audio& input, const Audio* sideChain, int blockSize)
{
    // The copy provides the length, channel count and sample rate; the loop then overwrites its
    // samples.
    Audio output = input;
    for (int start = 0; start < input.samples.getNumSamples(); start += blockSize)
    {
        // The last block may be short: 1000 frames in blocks of 512 give 512 and 488.
        const int count = std::min(blockSize, input.samples.getNumSamples() - start);
        const auto& block = plugin.process(input, sideChain, count);
        // Counts the input's channels, not the block's, which may also hold side-chain channels
        // and, for a mono input, a second main one.
        for (int channel = 0; channel < output.samples.getNumChannels(); ++channel)
            output.samples.copyFrom(channel, start, block, channel, 0, count);
    }
    return output;
}

void showEditor(HostedPlugin& plugin, const Audio& input, const Audio* sideChain, const Options& options)
{
    // Declared before the window and so destroyed after it. The thread is joined on return, or if
    // the window's constructor throws, which leaves process() to the main thread again.
    const AudioThread audio(plugin, input, sideChain);
    const EditorWindow window(plugin.getInstance());
    std::cout << "editor open: " << window.getWidth() << " x " << window.getHeight() << std::endl;

    // Messages run in slices of 50 ms; the deadline and the closing file are checked only between
    // them, so the window may stay a little longer than asked.
    const double end = juce::Time::getMillisecondCounterHiRes() + options.editorSeconds * 1000.0;
    while (juce::Time::getMillisecondCounterHiRes() < end && !options.closeSignal.exists())
        Runtime::runMessages(50);
}

void list(juce::AudioPluginInstance& instance)
{
    const auto about = instance.getPluginDescription();
    std::cout << about.name << " " << about.version << " by " << about.manufacturerName << " ("
              << about.pluginFormatName << ", " << about.category << "), latency " << instance.getLatencySamples()
              << "\n";

    // The part before the tab has the NAME=VALUE form that --set takes, with the value from 0 to 1
    // and not in the parameter's own unit.
    for (const auto* parameter : instance.getParameters())
        std::cout << parameter->getName(100) << "=" << parameter->getValue() << "\t"
                  << parameter->getCurrentValueAsText() << " " << parameter->getLabel().trim() << "\n";
}

void run(const Options& options)
{
    // Audio comes first, so a bad WAV ends the run before any plug-in is loaded. Its channel count
    // and sample rate then set those of the plug-in.
    const Audio input = isGiven(options.input) ? readWav(options.input) : generateLoop(options.sampleRate);
    const Audio key = isGiven(options.sideChain) ? readWav(options.sideChain) : Audio{};
    // Null rather than an empty Audio: process() clears the side-chain channels on null, but would
    // divide by the zero channels of an empty one.
    const Audio* const sideChain = isGiven(options.sideChain) ? &key : nullptr;

    // Must outlive the plug-in, which is declared after it and so destroyed first.
    const Runtime runtime;
    HostedPlugin plugin(options.plugin, input.samples.getNumChannels());
    auto& instance = plugin.getInstance();
    plugin.getTransport().bpm = options.bpm;
    plugin.getTransport().playing = options.play;

    // Later steps win: --set overrides the settings file, which overrides the saved state.
    if (isGiven(options.loadState)) loadState(instance, options.loadState);
    if (isGiven(options.settingsFile)) applySettingsFile(instance, options.settingsFile);
    for (const auto& setting : options.settings)
        applySetting(instance, setting);
    plugin.prepare(input.sampleRate, options.blockSize);

    if (isGiven(options.output)) writeWav(render(plugin, input, sideChain, options.blockSize), options.output);
    if (options.editorSeconds > 0.0) showEditor(plugin, input, sideChain, options);

    plugin.process(input, sideChain, 1); // A VST3 hears of changed parameters only with a block.
    Runtime::runMessages(20);
    if (isGiven(options.saveState)) saveState(instance, options.saveState);
    if (options.list) list(instance);
}

juce::StringArray decodeArguments([[maybe_unused]] std::span<char*> words)
{
#if JUCE_WINDOWS
    return juce::JUCEApplicationBase::getCommandLineParameterArray(); // The words are in a narrow code page.
#else
    juce::StringArray arguments;
    for (const char* word : words)
        arguments.add(juce::String::fromUTF8(word));
    return arguments;
#endif
}
} // namespace
} // namespace kivo::host

int main(int argc, char** argv)
{
    try
    {
        const auto arguments = kivo::host::decodeArguments({argv + 1, argv + argc});
        // Looked for before parsing, so --help works without a plug-in and among bad arguments.
        if (arguments.contains("--help")) std::cout << kivo::host::usage;
        else kivo::host::run(kivo::host::parseOptions(arguments));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "kivo-host: " << error.what() << "\n";
        return 1;
    }
}
