"""What a screen reader gets of the page (Chromium's accessibility tree, through the DevTools
protocol's Accessibility.getFullAXTree): the window a dialog, the three boxes named after their
labels and described by the hints to their right, the index box read-only, the button 计算, and
the verdict box an alert dialog, modal."""

import unittest

from selenium.webdriver.common.keys import Keys

import harness

# (the label's text, the box's description, read-only)
BOXES = (
    ("我的身高", "单位：米 （例：1.75）", False),
    ("我的体重", "单位：千克 （例：60）", False),
    ("BMI 数据", "标准：中国标准", True),
)


class Node:
    def __init__(self, raw):
        self.raw = raw
        self.role = raw.get("role", {}).get("value", "")
        self.name = raw.get("name", {}).get("value", "")
        self.description = raw.get("description", {}).get("value", "")
        self.properties = {p["name"]: p["value"].get("value") for p in raw.get("properties", [])}

    def __repr__(self):
        return f"<{self.role} {self.name!r} {self.description!r} {self.properties}>"


class Accessibility(harness.SiteTest):
    def tree(self):
        nodes = self.cdp("Accessibility.getFullAXTree")["nodes"]
        return [Node(raw) for raw in nodes if not raw.get("ignored")]

    def with_role(self, role):
        return [node for node in self.tree() if node.role == role]

    def test_the_window_and_its_controls(self):
        self.open()
        dialogs = self.with_role("dialog")
        self.assertEqual(len(dialogs), 1, dialogs)
        self.assertIn(dialogs[0].name, ("", "bmi"))  # the program's window has no title
        boxes = self.with_role("textbox")
        self.assertEqual(len(boxes), 3, boxes)
        for node, (label, description, read_only) in zip(boxes, BOXES):
            with self.subTest(label):
                # Chromium names a box after its label's whole text, the colon too where the
                # label is the name's source; either is the label.
                self.assertIn(node.name, (label, label + "："), node)
                self.assertEqual(node.description, description, node)
                if not read_only:
                    self.assertTrue(node.properties.get("focusable"), node)
                self.assertEqual(bool(node.properties.get("readonly")), read_only, node)
                self.assertFalse(node.properties.get("disabled"), node)
        buttons = [node for node in self.with_role("button") if node.name == "计算"]
        self.assertEqual(len(buttons), 1, self.with_role("button"))
        close = [node for node in self.with_role("button") if node.name == "关闭"]
        self.assertEqual(len(close), 1, self.with_role("button"))
        print(f"\nthe boxes' names as Chromium gives them: {[node.name for node in boxes]}")

    def test_the_verdict_box(self):
        self.open()
        self.calculate("1.75", "60")
        self.wait_for_message_box()
        alerts = self.with_role("alertdialog")
        self.assertEqual(len(alerts), 1, alerts)
        self.assertTrue(alerts[0].properties.get("modal"), alerts[0])
        texts = [node.name for node in self.tree() if node.role in ("StaticText", "staticText")]
        self.assertIn("正常体重", texts)
        # The inert window is out of the tree while the box is open.
        self.assertEqual([node for node in self.with_role("textbox")], [])
        self.keys(Keys.ENTER)
        self.wait_for_no_message_box()
        self.assertEqual(self.with_role("alertdialog"), [])
        self.assertEqual(len(self.with_role("textbox")), 3)


if __name__ == "__main__":
    unittest.main()
