/*
 * Hosts a product's content in the plug-in window. The content keeps its design size throughout; a
 * scalable window only changes the transform on it, with a scale worked out from the window's
 * height. Each timer tick runs refresh(), which updates the bound controls first and then lets the
 * content update the rest. Resizing also stores the scale in the processor, and the next editor
 * starts from it.
 */
#include "framework/editor/EditorShell.h"

#include "framework/controls/ParameterBinding.h"

namespace kivo
{
namespace
{
constexpr int maximumScale = 3;

double limitScale(double scale)
{
    return std::clamp<double>(scale, 1.0, maximumScale);
}

/** Truncates, but not for a rounding error: the window would shrink each time it is opened. */
int scaled(int length, double scale)
{
    return static_cast<int>(length * scale + 1.0e-3);
}

/** Two thin lines, in a grey that is quiet on any theme. */
struct CornerLook final : juce::LookAndFeel_V4
{
    void drawCornerResizer(juce::Graphics& g, int width, int height, bool hovered, bool dragged) override
    {
        const auto corner = juce::Point(width - 3, height - 3).toFloat();

        g.setColour(juce::Colours::grey.withAlpha(hovered || dragged ? 1.0f : 0.7f));
        for (const float length : {4.0f, 8.0f})
            g.drawLine({corner.translated(-length, 0.0f), corner.translated(0.0f, -length)});
    }
};
} // namespace

TemplateEffectAudioProcessorEditor::TemplateEffectAudioProcessorEditor(ProcessorBase& owner,
                                                                       std::unique_ptr<EditorContent> productContent,
                                                                       const EditorOptions& editorOptions)
    : AudioProcessorEditor(owner), product(owner), options(editorOptions), content(std::move(productContent))
{
    setOpaque(true);
    content->setSize(options.baseWidth, options.baseHeight);
    addAndMakeVisible(*content);
    refresh();

    if (options.scalable) makeScalable();
    else setSize(options.baseWidth, options.baseHeight);

    startTimer(options.refreshIntervalMs);
}

TemplateEffectAudioProcessorEditor::~TemplateEffectAudioProcessorEditor()
{
    // A tick during the teardown would refresh content that is being taken apart.
    stopTimer();
    removeChildComponent(content.get()); // Which closes its file dialog.
    // The base class owns the corner, which therefore outlives cornerLook and must let go of it
    // first.
    if (resizableCorner != nullptr) resizableCorner->setLookAndFeel(nullptr);
}

void TemplateEffectAudioProcessorEditor::refresh()
{
    // Looks at direct children only. A binding nested deeper is not found here and has to be
    // refreshed by updateFromParameters().
    for (auto* child : content->getChildren())
        if (auto* const binding = dynamic_cast<ParameterBinding*>(child)) binding->refreshFromParameter();

    content->updateFromParameters();
}

void TemplateEffectAudioProcessorEditor::makeScalable()
{
    const int width = options.baseWidth;
    const int height = options.baseHeight;
    // A saved scale wins over the default, and either is held between 1 and 3, so 3.5 opens at 3.
    const double scale = limitScale(product.getEditorScale().value_or(options.defaultScale));

    // This call creates the resizable corner, so it must precede the use of resizableCorner below.
    setResizable(true, true);
    cornerLook = std::make_unique<CornerLook>();
    resizableCorner->setLookAndFeel(cornerLook.get());

    // Runs resized(), which sets the content's transform and saves the scale.
    setSize(scaled(width, scale), scaled(height, scale));
    getConstrainer()->setSizeLimits(width, height, maximumScale * width, maximumScale * height);
    getConstrainer()->setFixedAspectRatio(static_cast<double>(width) / height);
}

int TemplateEffectAudioProcessorEditor::getControlParameterIndex(juce::Component& component)
{
    const auto idOf = [](const juce::Component& c) { return c.getProperties()[COMPONENT_PARAM_ID].toString(); };

    juce::String id = idOf(component);
    // Covers the inner parts of a control, such as a text box within a slider. The search goes one
    // level up and no further.
    if (id.isEmpty() && component.getParentComponent() != nullptr) id = idOf(*component.getParentComponent());

    const Parameter* const parameter = product.getParameterManager().findParameter(id);
    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

void TemplateEffectAudioProcessorEditor::paint(juce::Graphics& g)
{
    // Seen only where a host forces another shape on the window. JUCE does not leave out what a scaled child covers.
    g.excludeClipRegion(content->getBoundsInParent().reduced(1));
    g.fillAll(juce::Colours::black);
}

void TemplateEffectAudioProcessorEditor::resized()
{
    // An empty window would otherwise be held to a scale of 1, which would replace the saved one.
    if (!options.scalable || getBounds().isEmpty()) return;

    const double scale = limitScale(static_cast<double>(getHeight()) / options.baseHeight);
    product.setEditorScale(scale);
    content->setTransform(juce::AffineTransform::scale(static_cast<float>(scale)));
}
} // namespace kivo
