// The lunar/solar converter: its list items, the result labels in their exact form, the
// leap-month marker, typed texts and the refusals, in the rules and in the window.
#include "calendar/converter_rules.h"
#include "calendar/frm_converter.h"

#include "test_support.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace gaon::calendar;

using gaon::calendar::converter::Conversion;

// Checks the converter at two levels: first the rule functions, fed with the same texts the
// window's boxes hold, then the window itself, driven by clicks and typed text. The table-driven
// tests pass a calendar name and three texts to Convert and compare either the three result labels
// or the refusal prompt. The window tests read the labels and the messages recorded by the seams,
// which exist anew for each test, so a message count always starts at zero.
class TestConverter : public QObject {
    Q_OBJECT
    std::unique_ptr<gaontest::Seams> seams_;

private slots:
    // Runs before each test function and each data row, so messages recorded by one row are not
    // counted in the next.
    void init() { seams_ = std::make_unique<gaontest::Seams>(); }
    // Forms are reset first, while the seams still exist; the seams go last. Qt Test also runs
    // this after a failed check, so a window left open by an early return does not reach the next
    // test.
    void cleanup() {
        gaon::Forms::ResetForTests();
        seams_.reset();
    }

    // Years run downwards, so index i holds 2020 - i: index 0 is 2020, the default 1970 stands at
    // index 50, and 1900 at index 120 makes 121 items.
    void listItemsAndNumberTexts() {
        const QStringList years = gaon::calendar::converter::YearItems();
        QCOMPARE(years.size(), 121);
        QCOMPARE(years.first(), QStringLiteral(" 2020 년"));
        QCOMPARE(years[gaon::calendar::converter::kDefaultYearIndex], QStringLiteral(" 1970 년"));
        QCOMPARE(years.last(), QStringLiteral(" 1900 년"));
        QCOMPARE(gaon::calendar::converter::MonthItems(), (QStringList{" 1 월", " 2 월", " 3 월", " 4 월", " 5 월", " 6 월", " 7 월",
                                                       " 8 월", " 9 월", " 10 월", " 11 월", " 12 월"}));
        QCOMPARE(gaon::calendar::converter::DayItems()[gaon::calendar::converter::kDefaultDayIndex], QStringLiteral(" 27 일"));
        QCOMPARE(gaon::calendar::converter::DayItems().size(), 31);
        QCOMPARE(gaon::calendar::converter::MonthItems()[gaon::calendar::converter::kDefaultMonthIndex], QStringLiteral(" 7 월"));
        // The first place belongs to the sign: a blank for zero and positive numbers, a minus for
        // negative ones. The list items and result labels carry the same leading blank, which is
        // why their expected texts begin with one.
        QCOMPARE(gaon::calendar::converter::NumberText(1970), QStringLiteral(" 1970"));
        QCOMPARE(gaon::calendar::converter::NumberText(0), QStringLiteral(" 0"));
        QCOMPARE(gaon::calendar::converter::NumberText(-3), QStringLiteral("-3"));
    }

    // The calendar column names the calendar of the input; the first expected label names the
    // other one, that of the result. Month and day share one label with two blanks between them.
    void conversions_data() {
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QStringList>("labels");
        const QString solar = QStringLiteral("양력"), lunar = QStringLiteral("음력");
        QTest::newRow("lunar defaults") << lunar << " 1970 년" << " 7 월" << " 27 일"
                                        << QStringList{"양력", " 1970 년", " 8월  28일"};
        QTest::newRow("solar 1970-07-27") << solar << " 1970 년" << " 7 월" << " 27 일"
                                          << QStringList{"음력", " 1970 년", " 6월  24일"};
        // This row and the next give the same month and day, lunar 2-1 of 2023, for two solar days
        // 30 days apart. The (윤달) marker is the one thing that tells the leap month from the
        // normal one.
        QTest::newRow("solar day in the normal month 2") << solar << " 2023 년" << " 2 월" << " 20 일"
                                                         << QStringList{"음력", " 2023 년", " 2월  1일"};
        QTest::newRow("solar day in the leap month 2") << solar << " 2023 년" << " 3 월" << " 22 일"
                                                       << QStringList{"음력", " 2023 년", " 2월  1일 (윤달)"};
        QTest::newRow("lunar new year 2000") << lunar << " 2000 년" << " 1 월" << " 1 일"
                                             << QStringList{"양력", " 2000 년", " 2월  5일"};
        QTest::newRow("across the year end") << lunar << " 2020 년" << " 11 월" << " 17 일"
                                             << QStringList{"양력", " 2020 년", " 12월  31일"};
        // Lunar month 1 of 2023 has 29 days, so day 30 is taken as the first day of month 2, which
        // is solar February 20. Lunar input is therefore not checked against the length of its
        // month, unlike solar input.
        QTest::newRow("lunar day beyond the month runs on") << lunar << " 2023 년" << " 1 월" << " 30 일"
                                                            << QStringList{"양력", " 2023 년", " 2월  20일"};
        // The boxes accept typed text, so a bare number has to mean the same as a list item with
        // its unit.
        QTest::newRow("typed 12 is twelve") << solar << " 2020 년" << "12" << "31"
                                            << QStringList{"음력", " 2020 년", " 11월  17일"};
        QTest::newRow("typed items without blanks") << lunar << "1970" << "7월" << "27일"
                                                    << QStringList{"양력", " 1970 년", " 8월  28일"};
    }
    void conversions() {
        QFETCH(QString, calendar);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QStringList, labels);
        const Conversion c = gaon::calendar::converter::Convert(calendar, year, month, day);
        // The prompt is the failure text here, so an unexpected refusal shows its own reason in
        // the test log.
        QVERIFY2(c.ok, qPrintable(c.prompt));
        QCOMPARE((QStringList{c.calendarLabel, c.yearLabel, c.monthDayLabel}), labels);
    }

    // Each row has one input that must be refused and the exact prompt for it. Solar dates must
    // exist and lie within the table; lunar dates are held to a year range, months 1 to 12 and
    // days 1 to 31.
    void refusals_data() {
        QTest::addColumn<QString>("calendar");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("prompt");
        const QString solar = QStringLiteral("양력"), lunar = QStringLiteral("음력");
        const QString solarRange = QStringLiteral("양력은 1881년 1월 30일부터 2044년 1월 29일까지의 날짜만 변환할 수 있습니다!");
        const QString month = QStringLiteral("월은 1월에서 12월 사이로 선택해주시기 바랍니다!");
        QTest::newRow("solar February 29 of a common year")
            << solar << " 2001 년" << " 2 월" << " 29 일" << "양력 2001년 2월 29일은 없는 날짜입니다!";
        QTest::newRow("solar day 31 of a 30-day month")
            << solar << " 2023 년" << " 4 월" << " 31 일" << "양력 2023년 4월 31일은 없는 날짜입니다!";
        // One day before the first convertible solar date, 1881-01-30, so it catches a bound that
        // is off by one.
        QTest::newRow("solar before the table") << solar << " 1881 년" << " 1 월" << " 29 일" << solarRange;
        QTest::newRow("solar after the table") << solar << " 2050 년" << " 1 월" << " 1 일" << solarRange;
        QTest::newRow("solar month 13") << solar << " 2000 년" << "13" << "1" << month;
        // 4294967297 is 2^32 + 1, which would become day 1 if cut to 32 bits. The date must be
        // refused and the prompt must show the number whole.
        QTest::newRow("solar huge day") << solar << " 2000 년" << "1" << "4294967297" << "양력 2000년 1월 4294967297일은 없는 날짜입니다!";
        QTest::newRow("lunar year after the table")
            << lunar << " 2044 년" << " 1 월" << " 1 일" << "음력은 1881년부터 2043년까지의 날짜만 변환할 수 있습니다!";
        // A text without a number is not an error of its own: it fails the year range check and
        // gets that prompt.
        QTest::newRow("year text without a number")
            << lunar << "올해" << " 1 월" << " 1 일" << "음력은 1881년부터 2043년까지의 날짜만 변환할 수 있습니다!";
        QTest::newRow("lunar month 0") << lunar << " 2000 년" << "0" << " 1 일" << month;
        QTest::newRow("lunar day 32") << lunar << " 2000 년" << " 1 월" << "32" << "일은 1일에서 31일 사이로 선택해주시기 바랍니다!";
    }
    void refusals() {
        QFETCH(QString, calendar);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, prompt);
        const Conversion c = gaon::calendar::converter::Convert(calendar, year, month, day);
        QVERIFY(!c.ok);
        QCOMPARE(c.prompt, prompt);
        QCOMPARE(c.title, QStringLiteral("[경고] 날짜 변환 에러"));
        // A refused conversion leaves the labels empty, so no half-made result can be shown beside
        // the message.
        QVERIFY(c.calendarLabel.isEmpty() && c.yearLabel.isEmpty() && c.monthDayLabel.isEmpty());
    }

    void windowConvertsWithItsDefaults() {
        auto* w = gaon::Forms::Show<Frm음양력변환기C>();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("음력/양력 변환기"));
        QCOMPARE(w->size(), QSize(536, 486));
        QVERIFY(w->minimumSize() != w->maximumSize());  // a sizable border
        QCOMPARE(w->Cmb선택년->currentText(), QStringLiteral(" 1970 년"));
        QCOMPARE(w->Cmb선택월->currentText(), QStringLiteral(" 7 월"));
        QCOMPARE(w->Cmb선택일->currentText(), QStringLiteral(" 27 일"));
        // Index 1 is the lunar option and index 0 the solar one; CalendarFlag holds the name of
        // the chosen calendar.
        QVERIFY(w->Opt양음력[1]->isChecked());
        QCOMPARE(w->CalendarFlag, QStringLiteral("음력"));
        QVERIFY(w->Lbl양음력->text().isEmpty() && w->Lbl년->text().isEmpty() && w->Lbl월일->text().isEmpty());

        w->Cmd양음력변환하기->click();
        QCOMPARE((QStringList{w->Lbl양음력->text(), w->Lbl년->text(), w->Lbl월일->text()}),
                 (QStringList{"양력", " 1970 년", " 8월  28일"}));

        // Switching the calendar changes nothing until the button is pressed again.
        w->Opt양음력[0]->click();
        // The flag follows the click at once, while the labels still show the earlier result.
        QCOMPARE(w->CalendarFlag, QStringLiteral("양력"));
        QCOMPARE(w->Lbl월일->text(), QStringLiteral(" 8월  28일"));
        // Typed text goes through the same path as a chosen item; month and day are given without
        // their units on purpose.
        w->Cmb선택년->setEditText(QStringLiteral(" 2023 년"));
        w->Cmb선택월->setEditText(QStringLiteral("3"));
        w->Cmb선택일->setEditText(QStringLiteral("22"));
        w->Cmd양음력변환하기->click();
        QCOMPARE((QStringList{w->Lbl양음력->text(), w->Lbl년->text(), w->Lbl월일->text()}),
                 (QStringList{"음력", " 2023 년", " 2월  1일 (윤달)"}));
        QCOMPARE(seams_->messages.size(), 0);
    }

    // A successful conversion comes first, because empty labels after the refusal prove nothing
    // unless they were filled before.
    void windowRefusesAndClearsTheResult() {
        auto* w = gaon::Forms::Show<Frm음양력변환기C>();
        w->Cmd양음력변환하기->click();
        QVERIFY(!w->Lbl월일->text().isEmpty());
        w->Opt양음력[0]->click();
        w->Cmb선택년->setCurrentIndex(19);  // 2001
        // Indexes count from 0: 1 is month 2, and 28 below is day 29, which gives the missing date
        // 2001-02-29.
        w->Cmb선택월->setCurrentIndex(1);
        w->Cmb선택일->setCurrentIndex(28);
        w->Cmd양음력변환하기->click();
        QCOMPARE(seams_->messages.size(), 1);
        QCOMPARE(seams_->messages[0].prompt, QStringLiteral("양력 2001년 2월 29일은 없는 날짜입니다!"));
        QCOMPARE(seams_->messages[0].title, QStringLiteral("[경고] 날짜 변환 에러"));
        QCOMPARE(seams_->messages[0].icon, gaon::MsgIcon::Critical);
        QVERIFY(w->Lbl양음력->text().isEmpty() && w->Lbl년->text().isEmpty() && w->Lbl월일->text().isEmpty());
    }

    // Escape closes the window as its close box does, wherever the focus is; an open list
    // takes it first, to close itself.
    void escapeCloses_data() {
        // The values are object names for findChild, so a row must name a widget that the window
        // really has.
        QTest::addColumn<QString>("focus");
        QTest::newRow("year list") << "Cmb선택년";
        QTest::newRow("button") << "Cmd양음력변환하기";
        QTest::newRow("option") << "Opt양음력_1";
    }
    void escapeCloses() {
        QFETCH(QString, focus);
        auto* w = gaon::Forms::Show<Frm음양력변환기C>();
        // Focus and key events depend on the window being active, so the test waits for that
        // first.
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->findChild<QWidget*>(focus)->setFocus();
        // With the list open, the first Escape goes to the popup, and the window must still be
        // there afterwards. The Escape below is then the second one.
        if (focus == u"Cmb선택년") {
            w->Cmb선택년->showPopup();
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QVERIFY(gaon::Forms::Find<Frm음양력변환기C>());
        }
        // The key is sent to the native window rather than to a widget, so Qt routes it to
        // whatever has the focus, as for a real key press.
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        QVERIFY(!gaon::Forms::Find<Frm음양력변환기C>());
        QCOMPARE(seams_->messages.size(), 0);
    }
};

// The window tests need a full QApplication, which this macro creates when Qt Widgets is in use.
QTEST_MAIN(TestConverter)
#include "tst_converter.moc"
