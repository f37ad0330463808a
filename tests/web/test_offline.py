"""The site once loaded works without the network: its service worker (sw.js) controls the page,
and with the server stopped a reload brings the window back, and it calculates."""

import unittest

from selenium.webdriver.common.keys import Keys

import harness


class Offline(harness.SiteTest):
    def test_a_reload_without_the_server(self):
        self.open()
        harness.wait_until(lambda: self.script("return !!navigator.serviceWorker.controller"),
                           "the service worker to control the page")
        self.server.stop()
        self.addCleanup(self.server.start)
        # Nothing answers at the site's address now.
        status = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "fetch('/no-such-file-' + Date.now(), {cache: 'no-store'})"
            ".then(r => done('answered ' + r.status), () => done('no answer'));")
        self.assertIn(status, ("no answer", "answered 504", "answered 503"))
        self.open(reload=True)
        self.calculate("1.75", "60")
        harness.wait_until(lambda: self.values()[2] == "19.5918", "the index")
        box = self.wait_for_message_box()
        self.assertEqual(box.find_element("css selector", ".text").text, "正常体重")
        self.keys(Keys.ENTER)
        self.wait_for_no_message_box()


if __name__ == "__main__":
    unittest.main()
