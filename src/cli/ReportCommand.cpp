/*
 * Implements report. readChoices turns the options into either a dated period or the weekly
 * template. The workspace is then opened, and the template is loaded only in template mode. A
 * HoursTable comes from datedHours or templateWeekHours and is written as an Excel workbook, as
 * JSON or as tab-separated text. Days that could not be read are listed on standard error after
 * that output, and the run ends with the findings status.
 */
#include "cli/ReportCommand.h"

#include "cli/CliWorkspace.h"
#include "cli/Console.h"
#include "cli/DocumentOptions.h"
#include "cli/JsonText.h"
#include "cli/Options.h"
#include "export/ReportSheet.h"
#include "reports/HoursReport.h"
#include "reports/HtmlClipboard.h"
#include "timetable/Weekdays.h"

#include <QDir>

namespace kranvel {

namespace {

const QString FromOption = QStringLiteral("from");
const QString ToOption = QStringLiteral("to");
const QString TemplateOption = QStringLiteral("template");
const QString JsonOption = QStringLiteral("json");
const QString XlsxOption = QStringLiteral("xlsx");

// What the command line asks for.
struct ReportChoices {
    // True for a --from..--to period and false for --template; from and to are left unset and
    // unused when it is false.
    bool dated = true;
    QDate from;
    QDate to;
};

bool readChoices(const Options &options, ReportChoices *choices, QString *error) {
    // --json and --xlsx exclude each other, and this is checked before anything else.
    if (options.isSet(JsonOption) && options.isSet(XlsxOption)) {
        *error = QStringLiteral("параметры --json и --xlsx не указываются вместе");
        return false;
    }
    if (options.isSet(TemplateOption)) {
        // --template with either date is rejected before any date is parsed.
        if (options.isSet(FromOption) || options.isSet(ToOption)) {
            *error = QStringLiteral("с параметром --template даты не указываются");
            return false;
        }
        choices->dated = false;
        return true;
    }
    // Both dates go through dateOption under their own option names; --to is read only after
    // --from has succeeded.
    if (!dateOption(options, FromOption, &choices->from, error) ||
        !dateOption(options, ToOption, &choices->to, error))
        return false;
    // Equal dates are allowed and give a one-day period, so from 12.05.2025 to 12.05.2025 counts
    // only that day.
    if (choices->to < choices->from) {
        *error = QStringLiteral("дата --to раньше даты --from");
        return false;
    }
    return true;
}

QString jsonReport(const HoursTable &table) {
    using namespace json;
    QStringList rows;
    for (const HoursRow &row : table.rows()) {
        QStringList counts;
        for (const int n : row.counts)
            counts << number(n);
        rows << object({{QStringLiteral("lesson"), string(row.lesson)},
                        {QStringLiteral("counts"), array(counts)}});
    }
    QStringList skipped;
    // In JSON, skipped days appear only as short dates; their reasons go to standard error at the
    // end of run.
    for (const SkippedDay &day : table.skipped())
        skipped << DateShort(day.date);
    return object({{QStringLiteral("classes"), strings(table.classes())},
                   {QStringLiteral("rows"), array(rows)},
                   {QStringLiteral("skipped"), strings(skipped)}});
}

// The dated report; older files are converted for the count only.
HoursTable countDays(CliWorkspace &workspace, const ReportChoices &choices, Console &console) {
    console.beginProgress();
    // The date shown is from plus done−1 days, so with from 12.05.2025 and done 3 of 7 the label
    // reads "Чтение 14.05.2025 (3 из 7)".
    const HoursProgress progress = [&console, &choices](int done, int total) {
        console.progress(QStringLiteral("Чтение %1 (%2 из %3)")
                             .arg(DateShort(choices.from.addDays(done - 1)))
                             .arg(done)
                             .arg(total));
    };
    HoursTable table = datedHours(workspace.session(), workspace.database(), choices.from,
                                  choices.to, progress, OldFormat::KeepFile);
    console.endProgress();
    return table;
}

} // namespace

QString ReportCommand::summary() const {
    return QStringLiteral("выданные часы по предметам и классам за период или по сетке недели");
}

QList<CommandOption> ReportCommand::options() const {
    return {{FromOption, QStringLiteral("ДАТА"), QStringLiteral("начало периода, дд.мм.гггг")},
            {ToOption, QStringLiteral("ДАТА"),
             QStringLiteral("конец периода (включительно), дд.мм.гггг")},
            {TemplateOption, QString(),
             QStringLiteral("часы сетки недели вместо периода (без --from и --to)")},
            {JsonOption, QString(), QStringLiteral("вывод одним объектом JSON")},
            {XlsxOption, QStringLiteral("ФАЙЛ"),
             QStringLiteral("сохранить отчет в книгу Excel ФАЙЛ и вывести ее путь")}};
}

QStringList ReportCommand::notes() const {
    return {QStringLiteral("Вывод: строка заголовка \"Предмет\" и названия классов, затем по "
                           "строке на предмет; столбцы разделены табуляцией."),
            QStringLiteral("Учитываются только сохраненные дни. Файлы расписаний старого формата "
                           "пересчитываются только в памяти: на диске ничего не меняется."),
            QStringLiteral("Дни, которые не удалось прочитать, не учитываются и перечисляются в "
                           "потоке ошибок; тогда код завершения 1.")};
}

int ReportCommand::run(const CommandContext &context, const Options &options) {
    Console &console = context.console;
    ReportChoices choices;
    QString error;
    if (!readChoices(options, &choices, &error)) {
        console.error(error);
        return exitStatus::Error;
    }
    CliWorkspace workspace(context.workspace);
    // In dated mode no template is loaded, because datedHours reads the saved days itself.
    if (!workspace.open(&error) || (!choices.dated && !workspace.loadTemplate(&error))) {
        console.error(error);
        return exitStatus::Error;
    }
    const HoursTable table = choices.dated ? countDays(workspace, choices, console)
                                           : templateWeekHours(workspace.session());
    // A database read that failed while an older file was converted.
    const QString failure = workspace.prompts().firstError();
    if (!failure.isEmpty()) {
        console.error(failure);
        return exitStatus::Error;
    }

    if (options.isSet(XlsxOption)) {
        // The sheet layout follows the mode; only the dated layout carries the period's dates.
        const SheetLayout sheet = choices.dated ? datedReportSheet(table, choices.from, choices.to)
                                                : templateReportSheet(table);
        const int status =
            writeDocumentAt(QDir::current().absoluteFilePath(options.value(XlsxOption)), console,
                            [&sheet](const QString &path, QString *reason) {
                                return writeSpreadsheet(sheet, path, reason);
                            });
        // A failed write returns at once, so the skipped-day list is not printed in that case.
        if (status != exitStatus::Ok)
            return status;
    } else if (options.isSet(JsonOption)) {
        console.out(jsonReport(table));
    } else {
        // The text ends with its last line's break, which out() adds.
        console.out(tabSeparatedText(table.texts()).chopped(1));
    }

    // With no skipped days the exit status is Ok. Otherwise the summary line and one "date:
    // reason" line per day follow, and the status is Findings even though the report itself was
    // printed or saved.
    if (table.skipped().isEmpty())
        return exitStatus::Ok;
    console.error(skippedDaysText(table.skipped()));
    for (const SkippedDay &day : table.skipped())
        console.error(DateShort(day.date) + QStringLiteral(": ") + day.reason);
    return exitStatus::Findings;
}

} // namespace kranvel
