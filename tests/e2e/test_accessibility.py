"""The program as a screen reader meets it, on X11 and on a headless Wayland compositor: every
control named, labelled and described, the index a read-only box that is not unavailable, a
calculation made through AT-SPI with the exact texts of the index and the verdict, text set through
AT-SPI taken as typing takes it (and never undone by Ctrl+Z), and closing the window."""

import unittest

import calculations
import harness

LABELS = [
    "简单的BMI计算工具，免得每次打开网页",
    "我的身高：", "我的体重：", "BMI 数据：",
    "单位：米 （例：1.75）", "单位：千克 （例：60）", "标准：中国标准",
    "偏瘦  <18.4            过重  24.0~27.9\n正常  18.5~23.9        肥胖  >=28.0",
]
BOXES = {"我的身高": "我的身高：", "我的体重": "我的体重：", "BMI 数据": "BMI 数据："}
# The hint to the right of each box is its description.
HINTS = {"我的身高": "单位：米 （例：1.75）", "我的体重": "单位：千克 （例：60）",
         "BMI 数据": "标准：中国标准"}


def labelled_by(accessible):
    pyatspi = harness.atspi()
    return [relation.getTarget(i).name for relation in accessible.getRelationSet()
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
            for i in range(relation.getNTargets())]


class ScreenReader:
    def test_every_control_is_named_and_the_boxes_are_labelled(self):
        program = self.start()
        window = program.main_window()
        self.assertEqual(window.name, "bmi")
        children = list(window)
        self.assertEqual(sorted(c.name for c in children if c.getRoleName() == "label"),
                         sorted(LABELS))
        boxes = [c for c in children if c.getRoleName() == "text"]
        self.assertEqual({box.name: labelled_by(box) for box in boxes},
                         {name: [label] for name, label in BOXES.items()})
        self.assertEqual({box.name: box.description for box in boxes}, HINTS)
        self.assertEqual([c.name for c in children if c.getRoleName() == "push button"], ["计算"])
        program.close_window()
        self.assertEqual(program.wait(), 0)

    def test_the_index_is_read_only_and_the_inputs_editable(self):
        pyatspi = harness.atspi()
        wanted = {  # state: for 我的身高 and 我的体重, for BMI 数据
            "ENABLED": (True, True),
            "SENSITIVE": (True, True),
            "EDITABLE": (True, False),
            "READ_ONLY": (False, True),
            "FOCUSABLE": (True, False),
        }
        program = self.start()
        for name in BOXES:
            states = program.control("text", name).getState()
            for state, (of_input, of_index) in wanted.items():
                with self.subTest(box=name, state=state):
                    self.assertEqual(states.contains(getattr(pyatspi, "STATE_" + state)),
                                     of_index if name == "BMI 数据" else of_input)
        program.close_window()
        self.assertEqual(program.wait(), 0)

    def test_a_calculation_gives_the_exact_index_and_verdict(self):
        cases = [calculations.named(name) for name in (  # three verdicts, and no box
            "normal weight", "27.98 is still overweight", "an index of five digits",
            "empty boxes")]
        program = self.start()
        button = program.control("push button", "计算")
        for height, weight, shown, verdict in cases:
            with self.subTest(height=height, weight=weight):
                program.set_text("我的身高", height)
                program.set_text("我的体重", weight)
                program.press(button)
                # The index is written before a box opens.
                harness.wait_until(lambda: program.text_of("BMI 数据") == shown, f"index {shown}")
                if verdict is None:
                    self.assertIsNone(program.accessible_window("alert"))
                    continue
                alert = program.alert()
                self.assertEqual((alert.name, alert.description), ("信息：", verdict))
                ok = harness.atspi().findAllDescendants(
                    alert, lambda a: a.getRoleName() == "push button")
                self.assertEqual([b.name for b in ok], ["确定"])
                program.press(ok[0])
                harness.wait_until(lambda: program.accessible_window("alert") is None,
                                   "the box to close")
        program.close_window()
        self.assertEqual(program.wait(), 0)

    def test_text_set_through_atspi_is_taken_as_typing_takes_it(self):
        cases = [  # what the screen reader sets, what the box then holds
            ("1.75", "1.75"),
            ("1.755", "1.75"),
            ("一二三", "一二"),
            ("1一二", "1一"),
            ("\x01\x02\x1b1.7", "1.7"),
            ("60\t5", "60"),
            ("6\n0", "6"),
            ("😀1", "6"),  # a character without a GBK form first: refused whole, as pasted
            ("", ""),
        ]
        program = self.start()
        for entered, held in cases:
            with self.subTest(entered=entered):
                program.set_text("我的身高", entered)
                self.assertEqual(program.text_of("我的身高"), held)
        program.set_text("我的体重", "12")
        program.control("text", "我的体重").queryEditableText().insertText(1, "345", 3)
        self.assertEqual(program.text_of("我的体重"), "1342")
        program.set_text("BMI 数据", "99")  # disabled: the user cannot change it
        self.assertEqual(program.text_of("BMI 数据"), "")
        program.close_window()
        self.assertEqual(program.wait(), 0)


class OnX11(ScreenReader, harness.EndToEnd):
    def test_ctrl_z_undoes_no_text_set_through_atspi(self):
        program = self.start()
        window = program.find_window("")
        program.focus(window)
        harness.wait_until(lambda: program.control("text", "我的身高").getState().contains(
            harness.atspi().STATE_FOCUSED), "the focus in the first box")
        for text in ("1.75", "1.6", "2"):
            program.set_text("我的身高", text)
        # Each Ctrl+Z is followed by a typed digit, so that its effect is known to have come.
        held = lambda: harness.wait_until(lambda: program.text_of("我的身高")[-1:] in "57" and
                                          program.text_of("我的身高"), "the typed digit")
        program.key("ctrl+z")
        program.type("5")
        self.assertEqual(held(), "25")
        # What the user types is undone as ever, and then nothing is left to undo.
        program.key("ctrl+z", "ctrl+z")
        program.type("7")
        self.assertEqual(held(), "27")
        program.close_window()
        self.assertEqual(program.wait(), 0)


class OnWayland(ScreenReader, harness.OnWayland):
    pass


if __name__ == "__main__":
    unittest.main()
