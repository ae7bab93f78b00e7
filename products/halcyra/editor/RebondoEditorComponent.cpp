/*
 * Builds the plug-in's panel and keeps it in step with the parameters. The constructor creates the
 * controls section by section through add, which places each one and registers callbacks for those
 * that need refreshing or follow the theme. updateFromParameters then does the recurring work: it
 * applies a changed theme, dims the sections that are off, marks the playing step and runs the
 * registered refreshers. Captions are created along with the controls but become children
 * afterwards, so that they lie above them. createEditor wraps the panel in a scalable editor.
 */
#include "products/halcyra/editor/RebondoEditorComponent.h"

#include "framework/editor/Fonts.h"
#include "products/halcyra/Parameters.h"
#include "products/halcyra/Processor.h"
#include "products/halcyra/editor/Layout.h"
#include "products/halcyra/editor/Randomiser.h"

#include <halcyra_resources.h>

#define PICTURE(name) Filmstrip(resources::name##_png, resources::name##_pngSize)
// Light comes first, matching index 0 of the theme. The pair expands to two arguments, so it fits
// in a braced list and not in a call that takes one picture.
#define LIGHT_AND_DARK(name) PICTURE(name##_Light), PICTURE(name##_Dark)

namespace kivo::halcyra
{
namespace
{
using Offset = juce::Point<float>;
using Handle = SectorControl::Handle;
using ImageToggle = KivoAudioToggleControlImage;

PresetRules presetRules()
{
    return {.neverLoaded{ids::backgroundTheme, ids::spaceEchoWetLock},
            .neverReset{ids::backgroundTheme},
            .lockSwitch = ids::spaceEchoWetLock,
            .locked = ids::spaceEchoMix};
}

void setActive(const std::vector<juce::Component*>& section, bool active)
{
    for (juce::Component* control : section)
    {
        control->setAlpha(active ? 1.0f : 0.5f);
        control->setEnabled(active);
    }
}
} // namespace

RebondoEditorComponent::RebondoEditorComponent(TemplateEffectAudioProcessor& owner)
    : processor(owner), parameters(owner.getParameterManager()),
      presets(owner, presetRules(), *this, fonts::rounded(15.0f)), backgrounds{LIGHT_AND_DARK(Background)}
{
    setWantsKeyboardFocus(true);

    addTopBar();
    addMeters();
    addEchoSection();
    addMixSection();
    addSpaceSection();
    // Added after the controls so that captions are drawn on top. addChildComponent leaves them
    // hidden until a hover or a held pad shows them.
    for (KivoLabel* label : labels)
        addChildComponent(label);

    add<OpenBypass>(layout::openBypass, parameters, ids::pluginPower);
    // Covers the whole panel, captions included, because it is the last child added.
    auto& screen = add<BypassScreen>({layout::width, layout::height}, parameters, ids::pluginPower, PICTURE(Bypass));
    refreshers.push_back([&screen] { screen.updateVisibility(); });
}

// Creates a control, hands it to controls, and places it. The two requires checks are resolved at
// compile time: a control with a public updateFromParameter is refreshed with the panel, and one
// with setTheme follows the theme, without a common base class. The callbacks hold raw pointers,
// so a control must not be deleted while they can still run.
template <typename Control, typename... Arguments>
Control& RebondoEditorComponent::add(juce::Rectangle<int> bounds, Arguments&&... arguments)
{
    auto* const control = new Control(std::forward<Arguments>(arguments)...);
    place(*controls.add(control), bounds);

    if constexpr (requires { control->updateFromParameter(); })
        refreshers.push_back([control] { control->updateFromParameter(); });
    if constexpr (requires { control->setTheme(0); })
        themeFollowers.push_back([control](std::size_t theme) { control->setTheme(theme); });
    return *control;
}

template <typename Control, typename... Arguments>
Control& RebondoEditorComponent::addSlider(juce::Rectangle<int> bounds, const char* id,
                                           const captions::Caption& caption, Arguments&&... arguments)
{
    return add<Control>(bounds, parameters.getParameter(id), addCaption(caption),
                        std::forward<Arguments>(arguments)...);
}

void RebondoEditorComponent::addButton(juce::Rectangle<int> bounds, XeltPresetButton::Options options,
                                       std::function<void()> action)
{
    // Read before options is moved from, after which its pictures may be gone. Two pictures mean
    // light and dark; a button with one looks the same in both themes.
    const bool themed = options.pictures.size() > 1;
    auto& button = add<XeltPresetButton>(bounds, std::move(options), std::move(action));
    if (themed) themeFollowers.push_back([&button](std::size_t theme) { button.setImageIndex(theme); });
}

juce::Label* RebondoEditorComponent::addCaption(const captions::Caption& caption)
{
    auto* const label = labels.add(new KivoLabel(caption.text, fonts::rounded(10.0f), caption.justification));
    label->setBounds(caption.bounds);
    return label;
}

void RebondoEditorComponent::addTopBar()
{
    // Comes before the arrow buttons, which overlap its right end and have to lie above it.
    auto& combo =
        add<XeltPresetComboBox>(layout::presetCombo, presets, PresetComboLNF{fonts::rounded(11.0f), PICTURE(Next)});
    refreshers.push_back([&combo] { combo.refreshPresetList(); });

    addButton(layout::previousButton, {.pictures{PICTURE(Previous)}}, [this] { presets.selectPreviousPreset(); });
    addButton(layout::nextButton, {.pictures{PICTURE(Next)}}, [this] { presets.selectNextPreset(); });
    addButton(layout::saveButton, {.pictures{PICTURE(Save)}, .caption{addCaption(captions::save)}},
              [this] { presets.showSaveDialog(); });
    addButton(layout::resetButton, {.pictures{PICTURE(Reset)}, .caption{addCaption(captions::reset)}},
              [this] { presets.resetToDefault(); });

    add<ToggleSpriteThreeStages>(layout::themeSwitch, parameters, ids::backgroundTheme, PICTURE(Theme),
                                 std::vector{0, 1}, HoverCaption{addCaption(captions::color)});
    add<ToggleSpriteThreeStages>(layout::wetLockSwitch, parameters, ids::spaceEchoWetLock, PICTURE(WetLock),
                                 std::vector{0, 2}, HoverCaption{addCaption(captions::wetLock)});
}

void RebondoEditorComponent::addMeters()
{
    for (const auto& [bounds, index, caption] :
         {std::tuple{layout::inputMeter, AurvexEffect::inputMeter, captions::inputMeter},
          std::tuple{layout::outputMeter, AurvexEffect::outputMeter, captions::outputMeter}})
    {
        auto& meter = add<KivoAudioPeakMeterSingle>(bounds, processor.getLevelSource(), index,
                                                    KivoAudioPeakMeterSingle::Style::ticks, colours::signalYellow,
                                                    HoverCaption{addCaption(caption)});
        // The capture refers to the meter itself, not to a variable of this loop pass, so it stays
        // valid afterwards.
        refreshers.push_back([&meter] { meter.refreshFromSource(); });
    }
}

void RebondoEditorComponent::addEchoSection()
{
    // Kept out of echoSection: setActive disables the members of that list while the echo is off,
    // and a disabled switch could not turn it on again. The two buttons below also stay usable.
    addSlider<ImageToggle>(layout::echoPowerToggle, ids::echoPower, captions::echoPower,
                           ThemedPicture{LIGHT_AND_DARK(Power)}, ImageToggle::Frames{.on = 2});
    addButton(layout::randomStepsButton,
              {.pictures{LIGHT_AND_DARK(SmallDie)}, .caption{addCaption(captions::generateSteps)}},
              [this] { randomiseEchoSteps(parameters, random); });
    addButton(layout::clearStepsButton, {.pictures{LIGHT_AND_DARK(Cross)}, .caption{addCaption(captions::clearSteps)}},
              [this] { clearEchoSteps(parameters); });

    echoSection = {
        &addSlider<KivoAudioHorizontalButtonGroup>(layout::echoModeGroup, ids::echoMode, captions::echoFeel),
        &add<KivoAudioModeControl>(layout::intensityControl, parameters, Handle{ids::echoVolumeDecay, "SUSTAIN: "},
                                   Handle{ids::echoFeedback, "FEEDBACK: "}, addCaption(captions::intensity),
                                   Offset{-0.25f, 0.0f}),
        &addSlider<KivoAudioToggleControl>(layout::dimensionToggle, ids::echoWidthMode, captions::dimension,
                                           Offset{-0.15f, -0.15f}),
        &addSlider<KivoAudioAdvancedToggleControl>(layout::textureControl, ids::echoFlavor, captions::texture),
        &addSlider<KivoAudioToggleControl>(layout::reverseToggle, ids::echoReverse, captions::reverse,
                                           Offset{0.0f, -0.25f}),
        &add<KivoAudioFrequencyControl>(layout::echoFilterControl, parameters, Handle{ids::echoFilterLo, "HPF: "},
                                        Handle{ids::echoFilerHi, "LPF: "}, addCaption(captions::echoDamp),
                                        Offset{0.75f, 0.0f})};

    for (const char* id : ids::echoSteps)
    {
        // The number of steps added so far is the index of this one: with 5 already there, it goes
        // to row 1, column 1.
        const auto [row, column] = std::div(static_cast<int>(echoSteps.size()), layout::stepsPerRow);
        const auto& first = layout::firstEchoStep;
        echoSteps.push_back(&add<KivoAudioGridControl>(
            first.translated(column * first.getWidth(), row * first.getHeight()), parameters.getParameter(id)));
        echoSection.push_back(echoSteps.back());
    }
}

void RebondoEditorComponent::addMixSection()
{
    // Created before the dice button, whose action keeps a reference to it to play the animation.
    auto& logo = add<ProductLogo2>(layout::logo, ThemedPicture{LIGHT_AND_DARK(Logo)});
    addButton(layout::diceButton,
              {.pictures{LIGHT_AND_DARK(BigDie)},
               .hoverFrame = 1,
               .inset = 2,
               .caption{addCaption(captions::generate)},
               .keepsCaptionWhenPressed = true},
              [this, &logo]
              {
                  generate(parameters, random);
                  logo.play();
              });

    // Creates a patch that starts hidden; the mix pad shows it while the puck is held. It lies
    // below the captions, so a percentage appears over the covered print.
    const auto addOverlay = [this](juce::Rectangle<int> bounds)
    {
        auto& overlay = add<TextOverlay>(bounds, ThemedPicture{LIGHT_AND_DARK(Patch)});
        overlay.setVisible(false);
        return &overlay;
    };
    auto& mixPad = add<KivoAudioJoyStick>(
        layout::mixPad, parameters, ids::spaceEchoEmphasis, ids::spaceEchoMix,
        KivoAudioJoyStick::Readouts{addCaption(captions::wet), addCaption(captions::space), addCaption(captions::dry),
                                    addCaption(captions::echo), addOverlay(layout::textOverlayTop),
                                    addOverlay(layout::textOverlayBottom)});
    // Read again on each refresh, so the lock takes effect without the pad watching the switch.
    // While it is on, dragging and double-clicking leave the mix alone, as does generate.
    refreshers.push_back([this, &mixPad] { mixPad.setLockY(isSwitchedOn(ids::spaceEchoWetLock)); });

    addSlider<KivoAudioBubbleSlider>(layout::duckerBubble, ids::mainDucker, captions::ducker);
    addSlider<KivoAudioToggleControl>(layout::syncToggle, ids::mainSync, captions::sync, Offset{0.3f, -0.3f});
    addSlider<ImageToggle>(layout::liftOffToggle, ids::glueCompressor, captions::liftOff,
                           ThemedPicture{LIGHT_AND_DARK(LiftOff)}, ImageToggle::Frames{.on = 3, .pressed = 2});
    addSlider<KivoAudioBubbleSlider>(layout::outputBubble, ids::mainGain, captions::output);
}

void RebondoEditorComponent::addSpaceSection()
{
    // As with the echo, the power switch stays outside the section that it dims.
    addSlider<ImageToggle>(layout::spacePowerToggle, ids::spacePower, captions::spacePower,
                           ThemedPicture{LIGHT_AND_DARK(Power)}, ImageToggle::Frames{.on = 2});

    spaceSection = {&addSlider<KivoAudioHorizontalButtonGroup>(layout::spaceProgramGroup, ids::spaceProgram,
                                                               captions::spaceSize, Offset{0.5f, 0.0f}),
                    &add<KivoAudioJoyStick2>(layout::spacePad, parameters, ids::spaceLength,
                                             ids::spacePostEffectIntensity, ids::spacePostEffectSelected,
                                             *addCaption(captions::length), *addCaption(captions::effect)),
                    &addSlider<KivoAudioBubbleSlider>(layout::preDelayBubble, ids::spacePreDelay, captions::preDelay),
                    &addSlider<KivoAudioBubbleSlider>(layout::stardustBubble, ids::spaceShimmer, captions::stardust),
                    &add<KivoAudioFrequencyControl>(layout::spaceDampControl, parameters,
                                                    Handle{ids::spaceDampLo, "LO: "}, Handle{ids::spaceDampHi, "HI: "},
                                                    addCaption(captions::spaceDamp)),
                    &addSlider<KivoAudioBubbleSlider>(layout::tightenBubble, ids::spaceTighten, captions::tighten),
                    &addSlider<KivoAudioBubbleSlider>(layout::widthBubble, ids::spaceWidth, captions::width)};
}

void RebondoEditorComponent::updateFromParameters()
{
    const std::size_t theme = isSwitchedOn(ids::backgroundTheme) ? 1 : 0;
    // currentTheme is empty until the first call, and an empty optional equals no value, so the
    // first call applies the theme even when it is 0. Later calls do so after a change alone.
    if (std::exchange(currentTheme, theme) != theme) applyTheme(theme);

    setActive(echoSection, isSwitchedOn(ids::echoPower));
    setActive(spaceSection, isSwitchedOn(ids::spacePower));
    showPlayingStep();

    for (const auto& refresh : refreshers)
        refresh();
}

void RebondoEditorComponent::applyTheme(std::size_t theme)
{
    for (KivoLabel* label : labels)
        label->setColour(juce::Label::textColourId, juce::Colour(theme == 0 ? 0xff808080 : 0xffd3d3d3));
    for (const auto& follow : themeFollowers)
        follow(theme);
    // Redraws the panel's own background, which paint picks by theme.
    repaint();
}

void RebondoEditorComponent::showPlayingStep()
{
    const auto count = static_cast<int>(echoSteps.size());
    // Cuts the phase into equal parts, one per step: with 8 steps, 0.5 would give 4. A phase of
    // 1.0 would give 8, one past the end, and is clamped to 7. There has to be at least one step,
    // as std::clamp needs its lower bound to be no greater than the upper.
    const int playing = std::clamp(static_cast<int>(processor.getPublishedPhase() * count), 0, count - 1);
    const bool echoIsOn = isSwitchedOn(ids::echoPower);

    // Tells every step, not just the current one, so that the mark also leaves the previous step.
    // With the echo off no step is marked.
    for (int i = 0; KivoAudioGridControl * step : echoSteps)
        step->setPlaying(i++ == playing && echoIsOn);
}

void RebondoEditorComponent::paint(juce::Graphics& g)
{
    // Falls back to the light background if painting comes before the first update.
    backgrounds[currentTheme.value_or(0)].drawFitted(g, getLocalBounds().toFloat());
}

juce::AudioProcessorEditor* TemplateEffectAudioProcessor::createEditor()
{
    // The caller takes ownership, as JUCE expects of createEditor. The panel is laid out at 940 by
    // 445 and scaled from there.
    return new TemplateEffectAudioProcessorEditor(
        *this, std::make_unique<RebondoEditorComponent>(*this),
        {.baseWidth = layout::width, .baseHeight = layout::height, .scalable = true});
}
} // namespace kivo::halcyra
