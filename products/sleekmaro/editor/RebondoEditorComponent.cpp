/*
 * Builds the editor, wires its controls to the parameters and keeps the picture in step with them.
 * The constructor hands parameters and labels to the controls, then places the components from
 * back to front. After that updateFromParameters() does the work of each poll: it applies a
 * changed colour scheme, then has the traces, the node pad, the meter, the bypass screen and the
 * preset list catch up. createEditor() wraps this content in the editor that the host receives.
 */
#include "products/sleekmaro/editor/RebondoEditorComponent.h"

#include "products/sleekmaro/editor/Layout.h"

#include <sleekmaro_resources.h>

namespace kivo::sleekmaro
{
namespace
{
using namespace resources;

struct ColorScheme
{
    const char* background;
    int backgroundSize;
    juce::uint32 faders;  ///< And the centre node.
    juce::uint32 details; ///< Solo, the meter and the shelf nodes.
};

// The row number is the value of ids::colorScheme, and the three colour triggers are built with
// the same 0, 1 and 2. Reordering the rows alone would leave their captions naming the wrong
// colour.
const ColorScheme colorSchemes[]{
    {BackgroundPink_png, BackgroundPink_pngSize, 0xffff7c4e, 0xffc7fe4e},
    {BackgroundGreen_png, BackgroundGreen_pngSize, 0xfffcbfff, 0xffffe58c},
    {BackgroundBlue_png, BackgroundBlue_pngSize, 0xff96e5ff, 0xfffff076},
};

bool isUntouched(const ParameterManager& parameters)
{
    // One parameter off its default is enough to count as touched. The comparison is exact, with
    // no tolerance.
    return std::ranges::all_of(parameters.getParameters(), [](const Parameter* parameter)
                               { return parameter->getValue() == parameter->getDefaultValue(); });
}

KivoLabel hoverLabel()
{
    // The braces build the label directly in the member it initialises, which is needed because a
    // juce::Label cannot be copied.
    return {{}, fonts::label(10.0f), juce::Justification::centred};
}

PresetRules presetRules()
{
    return {.neverLoaded = {ids::colorScheme, ids::algoMode},
            .neverReset = {ids::colorScheme},
            .keptByShortFile = {ids::algoMode},
            .extensionFollowsDot = true};
}

PresetComboLNF presetLook()
{
    const juce::Colour ink(0xff484848);
    return {.font = fonts::geometric(8.0f),
            .arrow = {NextPreset_png, NextPreset_pngSize},
            .boxFill = {},
            .boxOutline = ink,
            .normalTextColour = ink,
            .hoverTextColour = ink,
            .listBackground = juce::Colour(0xffe0e6e6),
            .itemTextColour = ink,
            .highlightedItemTextColour = juce::Colour(0xffa3a3a3)};
}

XeltPresetButton::Options arrowButton(const Filmstrip& arrow)
{
    return {.pictures = {arrow}, .hoverFrame = 0, .cursor = juce::MouseCursor::PointingHandCursor};
}

/** The background shows its icon. */
XeltPresetButton::Options captionedButton(ReadoutStrip& readouts, const char* text)
{
    // Shares toolbarReadout with the colour triggers and the bypass buttons. hideReadouts() leaves
    // that label alone.
    return {.caption = {&readouts.toolbarReadout, text}, .cursor = juce::MouseCursor::PointingHandCursor};
}
} // namespace

// Members are initialised in the order in which the header declares them, whatever the order here.
// readouts comes after parameters, whose values decide on the start hint, and before the pad and
// the toolbar controls that take its labels.
RebondoEditorComponent::RebondoEditorComponent(TemplateEffectAudioProcessor& processor)
    : parameters(processor.getParameterManager()), outputSpectrum(processor.getEffect()), curve(processor.getEffect()),
      readouts(isUntouched(parameters)), nodePad(parameters, processor.getEffect(), readouts), soloLabel(hoverLabel()),
      focusLabel(hoverLabel()), outputLabel(hoverLabel()), meterLabel(hoverLabel()),
      soloToggle(parameters.getParameter(ids::solo), soloLabel),
      focusSlider(parameters.getParameter(ids::focus), focusLabel),
      outputSlider(parameters.getParameter(ids::output), outputLabel),
      peakMeter(parameters, ids::meterMode, processor.getEffect().getPeakRmsSource(), fonts::label(7.0f)),
      colorTriggers{{{parameters, ids::colorScheme, 0.0f, {&readouts.toolbarReadout, "SELECT COLOR: PINK"}},
                     {parameters, ids::colorScheme, 1.0f, {&readouts.toolbarReadout, "SELECT COLOR: GREEN"}},
                     {parameters, ids::colorScheme, 2.0f, {&readouts.toolbarReadout, "SELECT COLOR: BLUE"}}}},
      algoModeToggle(parameters.getParameter(ids::algoMode), readouts.hintReadout, "MODE: CLASSIC", "MODE: HIGH-RES"),
      sideChainToggle(parameters.getParameter(ids::sideChain), readouts.hintReadout, "SIDE CHAIN OFF", "SIDE CHAIN ON"),
      presets(processor, presetRules(), *this, fonts::label(12.0f)),
      presetComboBox(presets, presetLook(), XeltPresetComboBox::Unlisted::showsOwnName),
      previousPresetButton(arrowButton({PreviousPreset_png, PreviousPreset_pngSize}),
                           [this] { presets.selectPreviousPreset(); }),
      nextPresetButton(arrowButton({NextPreset_png, NextPreset_pngSize}), [this] { presets.selectNextPreset(); }),
      savePresetButton(captionedButton(readouts, "SAVE PRESET"), [this] { presets.showSaveDialog(); }),
      loadPresetButton(captionedButton(readouts, "LOAD PRESET"), [this] { presets.showLoadDialog(); }),
      resetPresetButton(captionedButton(readouts, "RESET"), [this] { presets.resetToDefault(); }),
      bypassButtonLeft(parameters, ids::power, {&readouts.toolbarReadout, "BYPASS"}),
      bypassButtonRight(parameters, ids::power, {&readouts.toolbarReadout, "BYPASS"}),
      bypassScreen(parameters, ids::power, {Bypass_png, Bypass_pngSize},
                   {{fonts::label(10.0f), juce::Colours::white.withAlpha(juce::uint8{0xcc})}})
{
    setWantsKeyboardFocus(true);
    outputLabel.setBorderSize({}); // "100" fills it.
    peakMeter.setHoverLabel(&meterLabel);
    peakMeter.setMouseCursor(juce::MouseCursor::PointingHandCursor);

    // A later entry covers an earlier one. The pad has to lie over the traces to draw its nodes on
    // them, the arrows over the combo box that surrounds them, and the bypass screen over all the
    // others.
    const std::pair<Component*, juce::Rectangle<int>> fromBackToFront[]{
        {&logGrid, layout::logGrid},
        {&outputSpectrum, layout::plot},
        {&curve, layout::plot},
        {&nodePad, layout::nodePad},
        {&readouts, layout::readoutStrip},
        {&soloToggle, layout::soloToggle},
        {&focusSlider, layout::focusSlider},
        {&outputSlider, layout::outputSlider},
        {&peakMeter, layout::peakMeter},
        {&colorTriggers[0], layout::colorTriggers[0]},
        {&colorTriggers[1], layout::colorTriggers[1]},
        {&colorTriggers[2], layout::colorTriggers[2]},
        {&algoModeToggle, layout::algoModeToggle},
        {&sideChainToggle, layout::sideChainToggle},
        {&presetComboBox, layout::presetComboBox},
        {&previousPresetButton, layout::previousPresetButton},
        {&nextPresetButton, layout::nextPresetButton},
        {&savePresetButton, layout::savePresetButton},
        {&loadPresetButton, layout::loadPresetButton},
        {&resetPresetButton, layout::resetPresetButton},
        {&bypassButtonLeft, layout::bypassButtonLeft},
        {&bypassButtonRight, layout::bypassButtonRight},
        {&bypassScreen, {layout::width, layout::height}},
    };
    for (const auto& [component, bounds] : fromBackToFront)
        place(*component, bounds);

    for (const auto& [label, control] : {std::pair{&soloLabel, layout::soloToggle},
                                         {&focusLabel, layout::focusSlider},
                                         {&outputLabel, layout::outputSlider},
                                         {&meterLabel, layout::peakMeter}})
    {
        // The label starts at the control's right edge and keeps its height: the Solo toggle ends
        // at 92, so its label runs from 92 to 127.
        label->setBounds(control.withX(control.getRight()).withWidth(layout::hoverLabelWidth));
        // Index 0 puts the label behind the other children, so the bypass screen still covers it.
        // addChildComponent() leaves it hidden until it is wanted.
        addChildComponent(label, 0);
    }
}

void RebondoEditorComponent::updateFromParameters()
{
    const int scheme = juce::roundToInt(parameters.getParameterValue(ids::colorScheme));
    // The stored number starts at -1, so the first call applies a scheme. After that only a change
    // does, which spares setting the background again on each poll.
    if (std::exchange(colorScheme, scheme) != scheme) applyColorScheme();

    bypassScreen.updateVisibility();
    outputSpectrum.refresh();
    curve.refresh();
    nodePad.refresh();
    peakMeter.refreshMode();
    presetComboBox.refreshPresetList();
}

void RebondoEditorComponent::applyColorScheme()
{
    // The parameter has to stay within the table, from 0 to 2, so a new value needs a new row.
    const ColorScheme& scheme = colorSchemes[colorScheme];
    const juce::Colour faders(scheme.faders), details(scheme.details);

    background = {scheme.background, scheme.backgroundSize};
    focusSlider.setAccentColour(faders);
    outputSlider.setAccentColour(faders);
    soloToggle.setAccentColour(details);
    peakMeter.setTextColour(details);
    nodePad.setCenterNodeColour(faders);
    nodePad.setShelfNodeColour(details);
    // The background is painted by this component itself, not by a child, so it needs its own
    // repaint.
    repaint();
}

juce::AudioProcessorEditor* TemplateEffectAudioProcessor::createEditor()
{
    // The caller takes ownership, as is usual for JUCE's createEditor(). The default scale turns
    // the height of 425 into 445 and the width of 743 into about 778.
    return new TemplateEffectAudioProcessorEditor(
        *this, std::make_unique<RebondoEditorComponent>(*this),
        {.baseWidth = layout::width, .baseHeight = layout::height, .scalable = true, .defaultScale = 445.0f / 425.0f});
}
} // namespace kivo::sleekmaro
