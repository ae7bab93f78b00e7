/*
 * Builds the plug-in's window: a panel with a background picture, on which each control is tied to
 * one parameter identifier and each meter to one level index. The panel constructs its controls
 * first and then places them at the bounds from the layout. createEditor joins the panel to the
 * processor's parameters and effect.
 */
#include "framework/controls/RotarySprite.h"
#include "framework/controls/RotarySprite2.h"
#include "framework/controls/ToggleSpriteWithButtonDown.h"
#include "framework/editor/SpritePanel.h"
#include "framework/meters/MeterSprite.h"
#include "products/kassomi/Parameters.h"
#include "products/kassomi/Processor.h"
#include "products/kassomi/editor/Layout.h"

#include <kassomi_resources.h>

namespace kivo::kassomi
{
namespace
{
using namespace resources;
using enum RotarySprite2::Orientation;

// Owns its controls as members, so they are destroyed together with the panel.
class Panel final : public SpritePanel
{
public:
    // The four faders share one picture and differ in the direction they are given, while each
    // knob has a picture of its own. Both meters also share one picture and are told apart by the
    // index.
    Panel(ParameterManager& parameters, const Aurvex::LevelSource& levels)
        : SpritePanel({BG_png, BG_pngSize}, juce::Colours::lightgrey),
          mixFader(parameters, ids::mix, {Fader_png, Fader_pngSize}, upLeft),
          outputFader(parameters, ids::output, {Fader_png, Fader_pngSize}, upRight),
          staticSlider(parameters, ids::noise, {Fader_png, Fader_pngSize}, right),
          shapeSlider(parameters, ids::shape, {Fader_png, Fader_pngSize}, right),
          heatKnob(parameters, ids::heat, {Knob_Heat_png, Knob_Heat_pngSize}),
          washKnob(parameters, ids::wash, {Knob_Wash_png, Knob_Wash_pngSize}),
          driftKnob(parameters, ids::drift, {Knob_Drift_png, Knob_Drift_pngSize}),
          magicButton(parameters, ids::magic, {Button_png, Button_pngSize}),
          inputMeter(levels, {Meter_png, Meter_pngSize}, AurvexEffect::inputLevelMeter),
          outputMeter(levels, {Meter_png, Meter_pngSize}, AurvexEffect::outputLevelMeter)
    {
        // Every control needs its own call here; one that is constructed but not placed has no
        // bounds from the layout.
        place(mixFader, layout::mixFader);
        place(outputFader, layout::outputFader);
        place(heatKnob, layout::heatKnob);
        place(washKnob, layout::washKnob);
        place(driftKnob, layout::driftKnob);
        place(magicButton, layout::magicButton);
        place(staticSlider, layout::staticSlider);
        place(shapeSlider, layout::shapeSlider);
        place(inputMeter, layout::inputMeter);
        place(outputMeter, layout::outputMeter);
    }

private:
    // Members are constructed in the order declared here, whatever the initialiser list says, so
    // keep the two in step.
    RotarySprite2 mixFader, outputFader, staticSlider, shapeSlider;
    RotarySprite heatKnob, washKnob, driftKnob;
    ToggleSpriteWithButtonDown magicButton;
    MeterSprite inputMeter, outputMeter;
};
} // namespace

juce::AudioProcessorEditor* TemplateEffectAudioProcessor::createEditor()
{
    // The panel is given references into this processor, so the processor has to outlive it. The
    // caller owns the returned editor.
    return new TemplateEffectAudioProcessorEditor(*this, std::make_unique<Panel>(parameters, effect),
                                                  {layout::width, layout::height, Panel::refreshIntervalMs});
}
} // namespace kivo::kassomi
