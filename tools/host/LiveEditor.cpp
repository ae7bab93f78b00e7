/*
 * Feeds a plug-in audio in real time while its editor is on screen. One class drives
 * HostedPlugin::process from its own thread; the other owns the editor and needs a running message
 * loop to stay responsive.
 */
#include "tools/host/LiveEditor.h"

#include "tools/host/Errors.h"

namespace kivo::host
{
AudioThread::AudioThread(HostedPlugin& plugin, const Audio& input, const Audio* sideChain)
    : thread(
        [&plugin, &input, sideChain](const std::stop_token& stop)
        {
            using Clock = std::chrono::steady_clock;
            const int blockSize = plugin.getInstance().getBlockSize();
            const auto period =
                std::chrono::round<Clock::duration>(std::chrono::duration<double>(blockSize / input.sampleRate));

            // Deadlines are absolute, so a late wake-up shortens the next sleep instead of adding
            // up; 512 frames at 48000 Hz fall due every 10.67 ms.
            for (auto due = Clock::now(); !stop.stop_requested(); due += period)
            {
                std::this_thread::sleep_until(due);
                plugin.process(input, sideChain, blockSize);
            }
        })
{}

EditorWindow::EditorWindow(juce::AudioPluginInstance& instance)
{
    if (juce::Desktop::getInstance().isHeadless()) fail("there is no display for the editor");

    editor.reset(instance.createEditorIfNeeded());
    if (editor == nullptr) fail("the plug-in has no editor");

    setName(instance.getName());
    setOpaque(true);
    addAndMakeVisible(*editor);
    setBounds(editor->getLocalBounds());
    addToDesktop(juce::ComponentPeer::windowAppearsOnTaskbar);
    setVisible(true);
}
} // namespace kivo::host
