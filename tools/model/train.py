"""Trains Vyrm's network against the tape simulation, and writes the model file if it meets every limit."""

import argparse
import pathlib
import sys

import numpy as np
import torch

import figures
import network
import signals
import tape

MODEL_FILE = pathlib.Path(__file__).resolve().parents[2] / "resources" / "vyrm" / "tape_model.json"

SEED = 1
STEPS = 4000
CLIPS_PER_STEP = 48
CLIP_LENGTH = 256
LEARNING_RATE = 4e-3


def train():
    torch.manual_seed(SEED)
    rng = np.random.default_rng(SEED)
    model = network.Network()
    optimiser = torch.optim.Adam(model.parameters(), betas=(0.9, 0.99))
    schedule = torch.optim.lr_scheduler.OneCycleLR(
        optimiser, LEARNING_RATE, total_steps=STEPS, pct_start=0.1, cycle_momentum=False, final_div_factor=20
    )

    for step in range(1, STEPS + 1):
        clips = signals.clips(rng, CLIPS_PER_STEP, CLIP_LENGTH)
        wanted = torch.tensor(tape.simulate(clips), dtype=torch.float32)
        heard = model(torch.tensor(clips, dtype=torch.float32))

        # Each clip's error counts against its own level, so that a whisper matters as much as a roar.
        loss = ((heard - wanted).square().mean(dim=1) / wanted.square().mean(dim=1)).mean().sqrt()

        optimiser.zero_grad()
        loss.backward()
        torch.nn.utils.clip_grad_norm_(model.parameters(), 1.0)
        optimiser.step()
        schedule.step()
        if step % 250 == 0:
            print(f"step {step} of {STEPS}: error {figures.decibels(loss.item()):.1f} dB", flush=True)
    return model.layers()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--measure", action="store_true", help="only print the figures of the present model file")
    measure_only = parser.parse_args().measure

    torch.set_num_threads(1)  # The same sums in the same order on every run.
    torch.set_flush_denormal(True)
    layers = network.load(MODEL_FILE) if measure_only else train()
    if not figures.report(layers):
        sys.exit("The model misses a limit." + ("" if measure_only else " Nothing was written."))
    if not measure_only:
        network.save(layers, MODEL_FILE)
        print(f"Wrote {MODEL_FILE}")


if __name__ == "__main__":
    main()
