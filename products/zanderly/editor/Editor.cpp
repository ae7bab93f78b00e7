/*
 * Builds the plug-in's window as one picture panel with its controls and meters laid over the
 * background. The three rotary sprites and the button are bound to parameters by id, while the two
 * meters read levels by index from the level source. createEditor makes the panel from the
 * processor's own parameters and effect, then hands it to the generic editor together with the
 * window size and refresh interval.
 */
#include "framework/controls/RotarySprite.h"
#include "framework/controls/ToggleSpriteWithButtonDown.h"
#include "framework/editor/SpritePanel.h"
#include "framework/meters/MeterSprite.h"
#include "products/zanderly/Parameters.h"
#include "products/zanderly/Processor.h"
#include "products/zanderly/editor/Layout.h"

#include <zanderly_resources.h>

namespace kivo::zanderly
{
namespace
{
using namespace resources;

class Panel final : public SpritePanel
{
public:
    Panel(ParameterManager& parameters, const Aurvex::LevelSource& levels)
        : SpritePanel({Background_png, Background_pngSize}, juce::Colours::black),
          spankKnob(parameters, ids::spank, {Knob_L_png, Knob_L_pngSize}),
          outputKnob(parameters, ids::output, {Knob_R_png, Knob_R_pngSize}),
          parallelFader(parameters, ids::parallel, {Fader_png, Fader_pngSize}),
          soloButton(parameters, ids::solo, {Button_png, Button_pngSize}),
          reductionMeter(levels, {Meter_L_png, Meter_L_pngSize}, AurvexEffect::gainReductionMeter),
          outputMeter(levels, {Meter_R_png, Meter_R_pngSize}, AurvexEffect::outputLevelMeter)
    {
        place(spankKnob, layout::spankKnob);
        place(outputKnob, layout::outputKnob);
        place(parallelFader, layout::parallelFader);
        place(soloButton, layout::soloButton);
        place(reductionMeter, layout::reductionMeter);
        place(outputMeter, layout::outputMeter);
    }

private:
    // Members are constructed in this order, whatever the initialiser list says, and destroyed in
    // reverse before the SpritePanel base.
    RotarySprite spankKnob, outputKnob, parallelFader;
    ToggleSpriteWithButtonDown soloButton;
    MeterSprite reductionMeter, outputMeter;
};
} // namespace

juce::AudioProcessorEditor* TemplateEffectAudioProcessor::createEditor()
{
    // The panel's ownership moves into the editor; the editor itself is a raw pointer that the
    // caller must delete, as JUCE expects.
    return new TemplateEffectAudioProcessorEditor(*this, std::make_unique<Panel>(parameters, effect),
                                                  {layout::width, layout::height, Panel::refreshIntervalMs});
}
} // namespace kivo::zanderly
