#pragma once
// Keeping a window test in step with the X server. What the program asks of
// the server (the pointer moved with QCursor::setPos, a menu's grab of the
// pointer taken or let go, a window shown, hidden or made active) comes back
// as events later, through the server, while keys and clicks a test sends
// with QTest reach the program at once. On a busy machine those events may
// come only after the test's next key, which a user's next key never
// overtakes. So a test on an X server catches up before each key or click
// and before it looks at the outcome:
//
//   QCursor::setPos(bar->mapToGlobal(at));
//   ASSERT_TRUE(qra::test::CatchUpWithTheWindowSystem());
//   QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
//   ASSERT_TRUE(qra::test::CatchUpWithTheWindowSystem());
//   EXPECT_EQ(bar->activeAction(), donate);
//
// CatchUpWithTheWindowSystem sends the program a message of its own through
// the server, which hands it back after every event it sent before, and
// handles events until that message is back, then whatever those events
// still left to do. It answers false when the message did not come back
// within ten seconds. On another platform (offscreen) the events come as the
// program makes them: there it does nothing and answers true.
namespace qra::test {

bool CatchUpWithTheWindowSystem();

}  // namespace qra::test
