#pragma once

#include "tools/host/HostedPlugin.h"

#include <thread>

namespace kivo::host
{
/** Loops audio through a plug-in on a thread of its own, at the pace of a sound card, for as long as it lives. */
class AudioThread
{
public:
    AudioThread(HostedPlugin& plugin, const Audio& input, const Audio* sideChain);

private:
    std::jthread thread;
};

/** The plug-in's editor, without a frame, in the top left corner of the screen. */
class EditorWindow final : public juce::Component
{
public:
    explicit EditorWindow(juce::AudioPluginInstance& instance);

private:
    void childBoundsChanged(juce::Component* child) override { setSize(child->getWidth(), child->getHeight()); }

    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace kivo::host
