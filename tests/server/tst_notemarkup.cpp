/*
 * Checks the note text converters. SoobBezTegov turns "<br>" into line feeds. SoobSTegami turns
 * paired *, _, ~ and # marks into b, i, s and u tags and wraps addresses as
 * "<b><a:URL>text</a></b>". noteTextHtml builds rich text in which only a few bare tags survive
 * and everything else is escaped, and isBrowserLink decides which URLs may be opened.
 */
#include "server/NoteHtml.h"
#include "server/NoteMarkup.h"

#include <QTest>

using namespace kranvel;

class TestNoteMarkup : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lineBreaks_data();
    void lineBreaks();
    void marks_data();
    void marks();
    void links_data();
    void links();
    void safeRichText_data();
    void safeRichText();
    void browserLinks_data();
    void browserLinks();
    void longNoteIsCut();
};

// Each row gives raw note text and the plain text expected once "<br>" becomes a line feed.
void TestNoteMarkup::lineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("one") << "a<br>b"
                         << "a\nb";
    QTest::newRow("several") << "<br><br>x<br>"
                             << "\n\nx\n";
    // The scan runs left to right without rescanning, so the inner "<br>" is replaced and the
    // outer brackets stay as text.
    QTest::newRow("overlapping start") << "<<br>br>"
                                       << "<\nbr>";
    QTest::newRow("none") << "<b>r"
                          << "<b>r";
}

void TestNoteMarkup::lineBreaks() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(SoobBezTegov(text), result);
}

// A mark opens only after the start, a space, a comma, a line feed or a tag, and closes only
// before the end, a space or punctuation. Marks inside a word stay as text, and a mark without a
// partner stays as typed.
void TestNoteMarkup::marks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("bold and italic") << "*жирный* и _курсив_"
                                     << "<b>жирный</b> и <i>курсив</i>";
    QTest::newRow("marks inside a word") << "a*b*c"
                                         << "a*b*c";
    // A tag produced by the outer mark counts as a neighbour, so the inner pair nests inside it.
    QTest::newRow("tags count as neighbours") << "*_текст_*"
                                              << "<b><i>текст</i></b>";
    QTest::newRow("strike and underline") << "~нет~ #да#"
                                          << "<s>нет</s> <u>да</u>";
    QTest::newRow("closing before punctuation") << "это *важно*!"
                                                << "это <b>важно</b>!";
    QTest::newRow("after a comma") << "раз,*два*"
                                   << "раз,<b>два</b>";
    QTest::newRow("after a line feed") << "x\n*y*"
                                       << "x\n<b>y</b>";
    QTest::newRow("a mark without partner") << "*один"
                                            << "*один";
    // The mark before "b" and the mark before "c" have letters after them and cannot close, so the
    // opening mark pairs with the final one and the marks between stay as text.
    QTest::newRow("closing mark needs a neighbour") << "*a*b *c*"
                                                    << "<b>a*b *c</b>";
    // Spaces at both ends are trimmed from the result.
    QTest::newRow("leading and trailing space removed") << " текст "
                                                        << "текст";
    QTest::newRow("two pairs") << "*a* *b*"
                               << "<b>a</b> <b>b</b>";
}

void TestNoteMarkup::marks() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(SoobSTegami(text), result);
}

// A link runs up to a space or a line feed, or to the end of the text with its last character
// kept.
void TestNoteMarkup::links_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    QTest::newRow("two http addresses")
        << "см. http://a.ru и http://b.ru/x"
        << "см. <b><a:http://a.ru>http://a.ru</a></b> и <b><a:http://b.ru/x>http://b.ru/x</a></b>";
    QTest::newRow("https with www is one link")
        << "https://www.school.ru/doc"
        << "<b><a:https://www.school.ru/doc>https://www.school.ru/doc</a></b>";
    QTest::newRow("www alone gets https") << "www.school.ru"
                                          << "<b><a:https://www.school.ru>www.school.ru</a></b>";
    QTest::newRow("link at the very end keeps its last character")
        << "сайт: http://a.ru/z"
        << "сайт: <b><a:http://a.ru/z>http://a.ru/z</a></b>";
    QTest::newRow("link ends at a line feed") << "http://a.ru\nдалее"
                                              << "<b><a:http://a.ru>http://a.ru</a></b>\nдалее";
    QTest::newRow("http after https") << "https://a.ru http://b.ru"
                                      << "<b><a:https://a.ru>https://a.ru</a></b> "
                                         "<b><a:http://b.ru>http://b.ru</a></b>";
    // A repeated address is converted at each place where it appears.
    QTest::newRow("the same address twice")
        << "www.a.ru www.a.ru"
        << "<b><a:https://www.a.ru>www.a.ru</a></b> <b><a:https://www.a.ru>www.a.ru</a></b>";
    QTest::newRow("bold address") << "*http://a.ru*"
                                  << "<b><b><a:http://a.ru</b>>http://a.ru</b></a></b>";
}

void TestNoteMarkup::links() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(SoobSTegami(text), result);
}

// The note is run through noteTextHtml with a fixed link style, and the HTML string is compared as
// a whole.
void TestNoteMarkup::safeRichText_data() {
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("html");
    const QString style = QStringLiteral("color:#fff");
    // Only bare b, i, u, s and br tags survive, whether they come from marks or were typed into
    // the note.
    QTest::newRow("kept tags") << "*a* _b_ ~c~ #d#<br>e"
                               << "<b>a</b> <i>b</i> <s>c</s> <u>d</u><br>e";
    QTest::newRow("tags written in the note") << "<b>x</b><i>y</i><u>z</u><s>w</s>"
                                              << "<b>x</b><i>y</i><u>z</u><s>w</s>";
    QTest::newRow("script is text") << "<script>alert(1)</script>"
                                    << "&lt;script&gt;alert(1)&lt;/script&gt;";
    QTest::newRow("img is text") << "<img src=x onerror=y>"
                                 << "&lt;img src=x onerror=y&gt;";
    // A tag with attributes is escaped as text, but its bare closing tag is still kept.
    QTest::newRow("a tag with attributes is text") << "<b onclick=\"x\">t</b>"
                                                   << "&lt;b onclick=&quot;x&quot;&gt;t</b>";
    QTest::newRow("a written link is text") << "<a href=\"javascript:x\">y</a>"
                                            << "&lt;a href=&quot;javascript:x&quot;&gt;y&lt;/a&gt;";
    // &, ' and " are always escaped, so typed entities show as written.
    QTest::newRow("entities shown as typed") << "&lt; & ' \""
                                             << "&amp;lt; &amp; &#39; &quot;";
    // In a link the & is escaped in both the href and the shown text, and the style is set on the
    // anchor.
    QTest::newRow("link") << "http://a.ru/?q=1&r=2"
                          << "<b><a href=\"http://a.ru/?q=1&amp;r=2\" style=\"color:#fff\">"
                             "http://a.ru/?q=1&amp;r=2</a></b>";
    QTest::newRow("www link") << "www.a.ru"
                              << "<b><a href=\"https://www.a.ru\" style=\"color:#fff\">"
                                 "www.a.ru</a></b>";
    // A quote inside a link is percent-encoded in the href and escaped in the shown text, so it
    // cannot end the attribute.
    QTest::newRow("quote in a link stays inside the address")
        << "http://a.ru/\"onmouseover=x"
        << "<b><a href=\"http://a.ru/%22onmouseover=x\" style=\"color:#fff\">"
           "http://a.ru/&quot;onmouseover=x</a></b>";
    QTest::newRow("angle brackets in a link")
        << "http://a.ru/<script>"
        << "<b><a href=\"http://a.ru/%3Cscript%3E\" style=\"color:#fff\">"
           "http://a.ru/&lt;script&gt;</a></b>";
    // A scheme with nothing after it becomes bold text, not an anchor.
    QTest::newRow("link without a host is bold text") << "http://"
                                                      << "<b>http://</b>";
    QTest::newRow("line feed") << "a\nb"
                               << "a<br>b";
}

void TestNoteMarkup::safeRichText() {
    QFETCH(QString, note);
    QFETCH(QString, html);
    QCOMPARE(noteTextHtml(note, QStringLiteral("color:#fff")), html);
}

// Only http and https URLs that have a host may open in a browser; other schemes, a missing host
// and relative text are rejected.
void TestNoteMarkup::browserLinks_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << "http://a.ru/x" << true;
    QTest::newRow("https") << "https://a.ru" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("no host") << "http:///x" << false;
    QTest::newRow("relative") << "a.ru" << false;
}

void TestNoteMarkup::browserLinks() {
    QFETCH(QString, url);
    QFETCH(bool, opens);
    QCOMPARE(isBrowserLink(QUrl(url)), opens);
}

void TestNoteMarkup::longNoteIsCut() {
    // The note is cut to MaxNoteChars before it is converted, so the "<script>" placed after the
    // limit never reaches the HTML.
    const QString note = QString(MaxNoteChars, QLatin1Char('a')) + QStringLiteral("<script>");
    QCOMPARE(noteTextHtml(note), QString(MaxNoteChars, QLatin1Char('a')));
}

QTEST_GUILESS_MAIN(TestNoteMarkup)
#include "tst_notemarkup.moc"
