#pragma once

#include "framework/processor/ProcessorBase.h"

namespace kivo
{
/** All that a product shows. It is laid out at the design size and paints every pixel of it. */
class EditorContent : public juce::Component
{
public:
    EditorContent() { setOpaque(true); }

    /** Brings up to date whatever is not a `ParameterBinding`. Runs in each of the shell's refreshes. */
    virtual void updateFromParameters() = 0;

protected:
    /** Shows a control, on top of those placed before it. */
    void place(juce::Component& control, juce::Rectangle<int> bounds)
    {
        control.setBounds(bounds);
        addAndMakeVisible(control);
    }
};

struct EditorOptions
{
    int baseWidth;
    int baseHeight;
    int refreshIntervalMs = 40;
    bool scalable = false;     ///< From 1 to 3 times. The scale is saved with the project.
    float defaultScale = 1.0f; ///< Until one has been saved.
};

/** The window that the host opens. It scales a product's content, refreshes it on a timer, and tells the host which
    parameter a control edits. */
class TemplateEffectAudioProcessorEditor final : public juce::AudioProcessorEditor, private juce::Timer
{
public:
    TemplateEffectAudioProcessorEditor(ProcessorBase& product, std::unique_ptr<EditorContent> content,
                                       const EditorOptions& options);

    ~TemplateEffectAudioProcessorEditor() override;

    EditorContent& getContent() { return *content; }

    /** Makes the content show the present values. Runs before the first paint and then on a timer. */
    void refresh();

    /** By the `COMPONENT_PARAM_ID` property of the component or else of its parent. -1 if that names no parameter. */
    int getControlParameterIndex(juce::Component& component) override;

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    void timerCallback() override { refresh(); }
    void makeScalable();

    ProcessorBase& product;
    std::unique_ptr<juce::LookAndFeel> cornerLook;
    const EditorOptions options;
    const std::unique_ptr<EditorContent> content;
};
} // namespace kivo
