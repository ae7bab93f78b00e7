"""Vyrm's network, with the gains that the plug-in puts around it: window of 32 -> dense, tanh -> GRU of 12 -> dense.

It is odd-symmetric by construction and has no bias outside the gates, so silence gives exactly zero and there are
no even harmonics, as on a well-aligned machine.
"""

import json

import torch

from tape import GAIN

WINDOW = 32
UNITS = 12
INPUT_GAIN = 10 ** (-3 / 20)
OUTPUT_GAIN = 10 ** (9 / 20)

# Only the oldest taps are used: an overdriven network would make a pre-echo of the slightest weight on the others.
TAPS = 2

# The window's tanh is driven gently, so that the GRU can still tell loud from very loud.
HEADROOM = 10.0

# Turning the input upside down turns each unit into the negative of this one. A gate that listens to the signal
# is not symmetric alone, so the last four units come in mirrored pairs.
MIRROR = [0, 1, 2, 3, 4, 5, 6, 7, 9, 8, 11, 10]


def mirrored(weights):
    return weights[MIRROR][:, MIRROR] if weights.dim() == 2 else weights[MIRROR]


def even(weights):
    return (weights + mirrored(weights)) / 2


def odd(weights):
    return (weights - mirrored(weights)) / 2


class Network(torch.nn.Module):
    """Weights come in threes: update gate, reset gate, candidate. Recurrent ones are indexed [from][to]."""

    def __init__(self):
        """Starts as a saturating delay of 32 samples, which training does not find from random weights."""
        super().__init__()
        taps = torch.zeros(TAPS)
        kernel = 0.01 * torch.randn(3, UNITS)
        recurrent = 0.01 * torch.randn(3, UNITS, UNITS)
        gate_bias = torch.stack([torch.full((UNITS,), -5.0), torch.full((UNITS,), 3.0)])
        output = torch.zeros(UNITS)

        # The oldest tap, 31 samples late, saturates units 0 to 2 at different levels.
        taps[0] = 1
        slopes = torch.tensor([0.25, 0.8, 1.8])
        shares = torch.tensor([0.25, 0.4, 0.35])
        kernel[2, :3] = slopes

        # The others read their blend one sample later, and unit 3 is heard.
        recurrent[2, :3, 3:] += 0.5 * shares[:, None]
        slope = 0.5 * (shares @ slopes) * torch.sigmoid(gate_bias[1, 3])
        output[3] = GAIN / (INPUT_GAIN * slope * OUTPUT_GAIN)

        # Units 5 and up remember, and the pairs forget faster the faster the signal moves.
        gate_bias[0, 5:] = torch.tensor([-1.0, 1.0, 3.0, 2.0, 2.0, 3.0, 3.0])
        direction = torch.tensor([1.0, -1.0, 3.0, -3.0])
        kernel[0, 8:] += direction
        recurrent[0, 0, 8:] -= direction / slopes[0]

        self.taps, self.kernel, self.recurrent, self.gate_bias, self.output = map(
            torch.nn.Parameter, (taps, kernel, recurrent, gate_bias, output)
        )

    def layers(self):
        """The weights in the shapes of the model file, with the symmetry imposed."""

        def symmetric(weights):
            return torch.cat([odd(weights[0]), odd(weights[1]), even(weights[2])], dim=-1)

        window = torch.cat([self.taps / HEADROOM, torch.zeros(WINDOW - TAPS)])
        input_bias = torch.cat([even(self.gate_bias[0]), even(self.gate_bias[1]), torch.zeros(UNITS)])
        bias = torch.stack([input_bias, torch.zeros(3 * UNITS)])
        gru = [HEADROOM * symmetric(self.kernel)[None], symmetric(self.recurrent), bias]
        return [window[:, None], torch.zeros(1)], gru, [even(self.output)[:, None], torch.zeros(1)]

    def forward(self, clips):
        return play(self.layers(), clips)


def play(layers, clips):
    """Runs clips, one per row, through a network's layers from a cleared state."""
    (window, window_bias), (kernel, recurrent, bias), (output, output_bias) = layers

    windows = torch.nn.functional.pad(clips * INPUT_GAIN, (WINDOW - 1, 0)).unfold(1, WINDOW, 1)
    steps = torch.tanh(windows @ window + window_bias).transpose(0, 1)

    # Torch has the reset gate before the update gate.
    order = torch.arange(3 * UNITS).view(3, UNITS)[[1, 0, 2]].flatten()
    weights = [kernel.T[order], recurrent.T[order], bias[0][order], bias[1][order]]
    states, _ = torch.gru(steps, torch.zeros(1, len(clips), UNITS), weights, True, 1, 0.0, False, False, False)
    return OUTPUT_GAIN * (states @ output + output_bias)[..., 0].T


def save(layers, path):
    def numbers(tensor):
        return [numbers(row) for row in tensor] if tensor.dim() else float(f"{tensor.item():.9g}")

    kinds = [("time-distributed-dense", 1, "tanh"), ("gru", UNITS, ""), ("dense", 1, "")]
    entries = [
        {"type": kind, "shape": [None, None, size], "weights": list(map(numbers, weights)), "activation": activation}
        for (kind, size, activation), weights in zip(kinds, layers)
    ]
    path.write_text(json.dumps({"in_shape": [None, None, WINDOW], "layers": entries}) + "\n")


def load(path):
    return [list(map(torch.tensor, layer["weights"])) for layer in json.loads(path.read_text())["layers"]]
