#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed corpora of the fuzz targets from the windows' worked examples and a few edges."""
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))

# (window, {input box: typed text}); boxes are numbered in name order, as the
# windows fuzz target numbers them.
EXAMPLES = [
    (1, {"Text1": "10", "Text2": "1.50"}), (1, {"Text1": "100元", "Text2": "3.3%"}),
    (1, {"Text1": "10.004", "Text2": "1.5"}), (1, {"Text1": "10", "Text2": "-2"}),
    (2, {"Text1": "12.34元", "Text2": "11，11"}), (2, {"Text1": "0", "Text2": "5"}),
    (3, {"Text1": "10.15"}), (3, {"Text1": "25，5"}), (3, {"Text1": "10.014"}),
    (4, {"Text1": "12，3元", "Text2": "1%"}), (4, {"Text1": "0.1", "Text2": "0.2"}),
    (5, {"Text1": "12,5元", "Text2": "234"}), (5, {"Text1": "1", "Text2": "349"}), (5, {"Text1": "2", "Text2": "300股"}),
    (6, {"Text1": "10.5元", "Text2": "1000股", "Text3": "9.8", "Text4": "500"}),
    (6, {"Text1": "12.5", "Text2": "100", "Text3": "10", "Text4": "300"}),
    (6, {"Text1": "10", "Text2": "100", "Text3": "12", "Text4": "-100"}),
    (7, {"Text1": "10", "Text2": "10", "Text5": "10"}), (7, {"Text1": "10", "Text2": "-2", "Text5": "10"}),
    (7, {"Text1": "10", "Text2": "3个", "Text5": "150%"}),
    (8, {"Text1": "10.006"}), (8, {"Text1": "1,234", "Text2": "3，5", "Text4": "-5", "Text6": "150"}),
    (9, {"Text1": "100", "Text2": "3"}), (9, {"Text1": "1", "Text2": "0"}),
    # Edges: prices, averages and lots just below zero that round to zero,
    # an exact half, and results beyond the double range.
    (6, {"Text1": "-0.004", "Text2": "3", "Text3": "0.01", "Text4": "-1"}),
    (7, {"Text1": "-0.004", "Text2": "2", "Text5": "10"}), (5, {"Text1": "1", "Text2": "-40"}),
    (1, {"Text1": "0.005", "Text2": "50"}), (9, {"Text1": "1e308", "Text2": "1e-308"}),
]
# The limits window's worked examples: (board's place in the list, {box: typed text}).
# Its boxes: Text1 code, Text2 close, Text3..Text7 cash, bonus, transfer, rights,
# rights price per 10 shares, Text8 days.
LIMITS = [
    (0, {"Text2": "10.15"}), (0, {"Text2": "4.85"}), (1, {"Text2": "12.34"}), (3, {"Text2": "16.76"}),
    (3, {"Text2": "10.55"}), (0, {"Text2": "0.05"}), (0, {"Text2": "0.04"}), (0, {"Text2": "0.01"}),
    (4, {"Text2": "1.234"}), (6, {"Text2": "123.456"}), (7, {"Text2": "0.555"}),
    (0, {"Text2": "10.00", "Text8": "5"}), (3, {"Text2": "0.02", "Text8": "30"}),
    (0, {"Text2": "12.00", "Text3": "2", "Text4": "3", "Text6": "2", "Text7": "5.00"}),
    (0, {"Text2": "10.00", "Text3": "1", "Text5": "3"}),
    (5, {"Text1": "159915", "Text2": "2.345"}), (0, {"Text1": "688001", "Text2": "10，15元"}),
    (0, {"Text2": "10.015"}), (0, {"Text1": "12345", "Text2": "10"}), (0, {"Text2": "10", "Text6": "1"}),
]
LIMITS_BOXES = ["Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"]
# The windows 做T计算, (rates kept, {box: typed text}), and 补仓到目标成本,
# (rates kept, board's place in the list, {box: typed text}). Rates not
# named are the defaults.
RATES = ["fees/commission_rate", "fees/minimum_commission", "fees/stamp_duty_rate", "fees/transfer_fee_rate"]
T0 = [
    ({}, {"Text1": "1000", "Text2": "10.50", "Text3": "500", "Text4": "10.80", "Text5": "10.50"}),
    ({}, {"Text1": "1000股", "Text3": "500股", "Text4": "10，80元", "Text5": "10.5元"}),
    ({}, {"Text1": "1000", "Text2": "20", "Text3": "300", "Text4": "9.50", "Text5": "10.00"}),
    ({}, {"Text1": "100", "Text3": "200", "Text4": "10", "Text5": "9"}),
    ({"fees/commission_rate": "50", "fees/stamp_duty_rate": "50"},
     {"Text1": "100", "Text3": "100", "Text4": "10", "Text5": "10"}),
    ({"fees/commission_rate": "0.02399999", "fees/minimum_commission": "0", "fees/transfer_fee_rate": "0.00341"},
     {"Text1": "5000", "Text2": "8.123", "Text3": "2500", "Text4": "8.01", "Text5": "8.00"}),
]
T0_BOXES = ["Text1", "Text2", "Text3", "Text4", "Text5"]
ADD = [
    ({}, 0, {"Text1": "1000", "Text2": "12.00", "Text3": "8.00", "Text4": "10.00"}),
    ({}, 3, {"Text1": "1000", "Text2": "12.00", "Text3": "8.00", "Text4": "10.00"}),
    ({}, 2, {"Text1": "200", "Text2": "50.00", "Text3": "40.00", "Text4": "45.00"}),
    ({}, 6, {"Text1": "100", "Text2": "130", "Text3": "110.000", "Text4": "120"}),
    ({}, 4, {"Text1": "10000", "Text2": "1.5", "Text3": "1.234", "Text4": "1.4"}),
    ({}, 0, {"Text1": "1000股", "Text2": "12，00元", "Text3": "8", "Text4": "8.001"}),
    ({}, 0, {"Text1": "1000", "Text2": "10", "Text3": "8", "Text4": "10"}),
    ({"fees/commission_rate": "94.99999999", "fees/minimum_commission": "0", "fees/transfer_fee_rate": "0"}, 0,
     {"Text1": "1", "Text2": "0.04", "Text3": "0.02", "Text4": "0.039"}),
]
ADD_BOXES = ["Text1", "Text2", "Text3", "Text4"]
INPUTS = {1: ["Text1", "Text2"], 2: ["Text1", "Text2"], 3: ["Text1"], 4: ["Text1", "Text2"],
          5: ["Text1", "Text2"], 6: ["Text1", "Text2", "Text3", "Text4"], 7: ["Text1", "Text2", "Text5"],
          8: ["Text1", "Text2", "Text4", "Text6"], 9: ["Text1", "Text2"]}


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def typed_ops(op, boxes, typed):
    """Each text typed whole (style 0: the text up to a newline) by operation `op`."""
    ops = bytearray()
    for box, text in typed.items():
        ops += bytes([op | (boxes.index(box) << 3), 0]) + text.encode() + b"\n"
    return ops


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "corpus")
    for k, (form, typed) in enumerate(EXAMPLES):
        ops = bytearray([3 | ((form - 1) << 2)])
        for box, text in typed.items():
            raw = text.encode()
            ops += bytes([INPUTS[form].index(box) << 2, len(raw)]) + raw
        ops += bytes([1, 2, 1])  # compute, clear, compute again (a prompt)
        write(os.path.join(out, "windows"), f"example{k:02d}", bytes(ops))
        for box, text in typed.items():
            write(os.path.join(out, "fields"), f"example{k:02d}_{box}", text.encode())
    # Choose the board, type each box (style 0: the text up to a newline),
    # compute, clear, compute again (a prompt), open the window again, compute.
    for k, (board, typed) in enumerate(LIMITS):
        ops = bytearray([1 | (board << 2)])
        for box, text in typed.items():
            ops += bytes([LIMITS_BOXES.index(box) << 2, 0]) + text.encode() + b"\n"
        ops += bytes([2, 3, 2, 7, 2])
        write(os.path.join(out, "limits"), f"example{k:02d}", bytes(ops))
    # Keep the rates, type each box, compute; 做T then clears and computes
    # again (a message), 补仓 chooses its board first and computes again in
    # the windows opened anew.
    for k, (rates, typed) in enumerate(T0):
        ops = typed_ops(2, RATES, rates) + typed_ops(0, T0_BOXES, typed) + bytes([4, 6, 4])
        write(os.path.join(out, "trade"), f"t0_{k:02d}", bytes(ops))
    for k, (rates, board, typed) in enumerate(ADD):
        ops = typed_ops(2, RATES, rates) + bytes([3 | (board << 3)]) + typed_ops(1, ADD_BOXES, typed)
        ops += bytes([5, 7, 5])
        write(os.path.join(out, "trade"), f"add_{k:02d}", bytes(ops))


if __name__ == "__main__":
    main()
