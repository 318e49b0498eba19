"""Terminal types that cannot show the screen are refused in tmux before
anything is drawn: one that terminfo does not know, one without cursor
addressing (TERM=dumb) and no TERM at all, each with one line naming TERM and
pointing to script mode, exit status 1."""

import unittest

import tmuxterm as tt

PROGRAM = None


class RefusedTerminalTypes(unittest.TestCase):
    def check_refused(self, term_value, words):
        with tt.Terminal(tt.quote(PROGRAM), tt.make_workdir(), env={"TERM": term_value}) as term:
            status, number = term.wait_for_end()
            lines = [r for r in term.written_lines() if r and not r.startswith("Pane is dead")]
            screen = term.screen_text()
            self.assertIn(status, (1, None), screen)
            self.assertIsNone(number, screen)
            self.assertEqual(len(lines), 1, lines)
            message = lines[0]
            self.assertTrue(message.startswith("tidepred: "), screen)
            self.assertIn(f"TERM={term_value}" if term_value else "TERM is not set", message,
                          screen)
            self.assertIn(words, message, screen)
            self.assertIn("script mode", message, screen)
            self.assertNotIn("╔", screen)
            self.assertNotIn("HIT ANY KEY", screen)

    def test_dumb_terminal_is_refused_with_its_reason(self):
        self.check_refused("dumb", "cannot move the cursor")

    def test_unknown_terminal_type_is_refused(self):
        self.check_refused("no-such-terminal-type", "unknown terminal type")

    def test_missing_terminal_type_is_refused(self):
        self.check_refused(None, "TERM is not set")


if __name__ == "__main__":
    PROGRAM = tt.start_run(120)
    unittest.main()
