"""The program's life on the page: Esc or the window's close button ends it; the page then says
that it ended, with its exit code, and offers a restart that brings the window back as new."""

import re
import unittest

from selenium.webdriver.common.keys import Keys

import harness


class LifeCycle(harness.SiteTest):
    def test_the_states_of_the_page(self):
        # Every value body[data-state] takes, from the first the document has.
        watcher = self.cdp("Page.addScriptToEvaluateOnNewDocument", source="""
            window.bmiStates = [];
            new MutationObserver(() => {
              const state = document.body ? document.body.dataset.state : undefined;
              if (state !== undefined && window.bmiStates[window.bmiStates.length - 1] !== state)
                window.bmiStates.push(state);
            }).observe(document, {subtree: true, childList: true, attributes: true,
                                  attributeFilter: ["data-state"]});""")
        try:
            self.open()
            self.keys(Keys.ESCAPE)
            self.ended_page()
            self.assertEqual(self.script("return window.bmiStates"),
                             ["loading", "running", "ended"])
        finally:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", identifier=watcher["identifier"])

    def test_ending_and_restarting(self):
        ways = (("Esc", lambda: self.keys(Keys.ESCAPE)),
                ("the close button", lambda: self.find("div.window .titlebar button.close").click()))
        self.open()
        for name, end in ways:
            with self.subTest(name):
                close = self.find("div.window .titlebar button.close")
                self.assertEqual(close.get_attribute("aria-label"), "关闭")
                self.boxes()[0].send_keys("1.75")
                end()
                code, ended = self.ended_page()
                self.assertEqual(code, "0")
                self.assertEqual(ended.get_attribute("role"), "status")
                self.assertTrue(ended.is_displayed())
                self.assertEqual(re.findall(r"-?\d+", ended.text), ["0"], ended.text)
                self.assertEqual([w for w in self.find_all("div.window") if w.is_displayed()], [])
                restart = self.find("button#restart")
                self.assertTrue(restart.is_displayed())

                restart.click()
                self.wait_for_window()
                self.assertFalse(any(e.is_displayed() for e in self.find_all("#ended")))
                self.assertEqual(self.values(), ["", "", ""], "a new window")
                self.assertEqual(self.active(), self.boxes()[0])
                # And it calculates as the first did.
                self.calculate("1.75", "60")
                harness.wait_until(lambda: self.values()[2] == "19.5918", "the index")
                self.wait_for_message_box()
                self.keys(Keys.ENTER)
                self.wait_for_no_message_box()


if __name__ == "__main__":
    unittest.main()
