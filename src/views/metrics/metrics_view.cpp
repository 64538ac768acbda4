/*
 * Shows the metrics of a run in a table of read-only fields, with the processor speeds and a
 * legend of the symbols. While the table is built, each field is stored in fields_ together with a
 * function that picks its text out of a Metrics, so RefreshMetrics only has to walk that list. The
 * files are read again whenever the window goes from hidden to visible and on each click on
 * Refresh. The speed grid is created before MakeValueBox, which places it in the table.
 */
#include "views/metrics/metrics_view.h"

#include "views/metrics/metrics_model.h"
#include "widgets/colours.h"
#include "widgets/form_parts.h"
#include "widgets/guard.h"
#include "widgets/string_grid.h"
#include "widgets/text_conversion.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace vorlan {
namespace {

// The values are column numbers of the table's layout, and ColumnCount is the span of a row that
// takes the full width.
enum Column { FormulaColumn, PlusColumn, MinusColumn, ColumnCount };

constexpr QSize InitialSize{332, 563};
constexpr int RowSpacing = 2;
constexpr int SpeedGridHeight = 110;
constexpr int ProcessorColumnWidth = 52;
constexpr int SpeedColumnWidth = 128;
constexpr int LegendHeight = 96;
constexpr int LegendMargin = 4;

// Without a font family the label keeps its own and only turns bold.
QLabel* MakeHeading(const char* objectName, const QString& text, const QString& fontFamily = {}) {
    QLabel* label = MakeColouredLabel(objectName, text, Blue);
    QFont font = label->font();
    if (!fontFamily.isEmpty())
        font.setFamily(fontFamily);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

/// Starts a new row of the table, and gives its number.
int AddFormula(QGridLayout& table, const QString& formula) {
    auto* label = new QLabel(formula + " =");
    label->setTextFormat(Qt::RichText);
    // Must be read before the label is added, which makes the table grow. The headings fill rows 0
    // and 1, so the first formula gets row 2.
    const int row = table.rowCount();
    table.addWidget(label, row, FormulaColumn, Qt::AlignRight);
    return row;
}

QWidget* MakeLegend() {
    auto* legend = new QLabel("<table>"
                              "<tr><td>T<sub>s</sub>&nbsp;&nbsp;<td>sequential execution time"
                              "<tr><td>T<sub>p</sub><td>parallel execution time"
                              "<tr><td>P<td>processors in use"
                              "<tr><td>S<td>speedup"
                              "<tr><td>E<td>efficiency"
                              "<tr><td>C<td>cost"
                              "<tr><td>T<sub>o</sub><td>total overhead"
                              "<tr><td>N<td>number of processes"
                              "<tr><td>P<sub>t</sub><td>total number of processors"
                              "<tr><td>A<sub>t</sub><td>architecture and topology"
                              "</table>");
    legend->setObjectName("OleContainer2");
    legend->setMargin(LegendMargin);
    // Sets black text on a white ground, whatever colours the desktop theme has.
    legend->setPalette(QPalette(Black, White, White, White, White, Black, White, White, White));

    auto* box = Named("ScrollBox1", new QScrollArea);
    box->setWidget(legend);
    // The label follows the width of the box, and what is higher than LegendHeight is reached by
    // scrolling.
    box->setWidgetResizable(true);
    box->setFixedHeight(LegendHeight);
    return box;
}

} // namespace

TMetricsFm::TMetricsFm(const ChartFiles& files, QWidget* mainWindow)
    : ToolWindow(mainWindow, "MetricsFm", "Performance Metrics", {.placement = Placement::cascaded}),
      files_(files), speedGrid_(new StringGrid("StringGrid1")) {
    // The grid is set up here but gets its place in MakeValueBox, so this has to stay ahead of
    // that call.
    speedGrid_->SetHeader({"Processor", "Speed"});
    speedGrid_->SetColumnWidths({ProcessorColumnWidth, SpeedColumnWidth});
    speedGrid_->horizontalHeader()->setStretchLastSection(true);
    speedGrid_->setMinimumHeight(SpeedGridHeight);

    auto* values = new QWidget;
    auto* valueLayout = new QVBoxLayout(values);
    valueLayout->setContentsMargins({});
    valueLayout->addWidget(MakeValueBox());
    valueLayout->addWidget(MakeLegend());
    // The values scroll only on a screen too small for them, so that the buttons stay in the window.
    auto* scroller = Named("Values", new QScrollArea);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(values);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroller);
    // Kept in a variable because its height is needed again below for the size of the window.
    QLayout* buttons = MakeButtons();
    layout->addLayout(buttons);
    // There is room for a vertical bar, so that a window cut to a low screen needs no horizontal one.
    const QSize whole = values->minimumSizeHint() + QSize(scroller->verticalScrollBar()->sizeHint().width(),
                                                          layout->spacing() + buttons->sizeHint().height());
    // The larger value wins in each direction: contents that need 350 by 500 give a window of 350
    // by 563.
    resize(InitialSize.expandedTo(whole.grownBy(layout->contentsMargins())));
}

QWidget* TMetricsFm::MakeValueBox() {
    auto* box = Named("GroupBox1", new QGroupBox);
    auto* table = new QGridLayout(box);
    table->setVerticalSpacing(RowSpacing);
    table->setColumnStretch(PlusColumn, 1);
    table->setColumnStretch(MinusColumn, 1);
    table->addWidget(MakeHeading("Label1", "Initialization Overhead:"), 0, PlusColumn, 1, 2);
    table->addWidget(MakeHeading("Label2", "(+)", "Courier New"), 1, PlusColumn);
    table->addWidget(MakeHeading("Label3", "(-)", "Courier New"), 1, MinusColumn);

    AddTimeRow(*table, "T<sub>s</sub>", &TimeMetrics::sequentialTime, "Edit1", "Edit11");
    AddTimeRow(*table, "T<sub>p</sub>", &TimeMetrics::parallelTime, "Edit2", "Edit12");
    AddRunRow(*table, "P", &Metrics::processorsUsed, "Edit3");
    AddTimeRow(*table, "S = T<sub>s</sub> / T<sub>p</sub>", &TimeMetrics::speedup, "Edit4", "Edit13");
    AddTimeRow(*table, "E = S / P = T<sub>s</sub> / C", &TimeMetrics::efficiency, "Edit5", "Edit14");
    AddTimeRow(*table, "C = P · T<sub>p</sub>", &TimeMetrics::cost, "Edit6", "Edit15");
    AddTimeRow(*table, "T<sub>o</sub> = C − T<sub>s</sub>", &TimeMetrics::totalOverhead, "Edit7", "Edit16");
    AddRunRow(*table, "N", &Metrics::processCount, "Edit8");
    AddRunRow(*table, "P<sub>t</sub>", &Metrics::totalProcessors, "Edit9");
    // The architecture can be a long text such as "FULLYCONNECTED(16)", so its field covers both
    // value columns.
    AddRunRow(*table, "A<sub>t</sub>", &Metrics::architecture, "Edit10", 2);

    // Read after the last formula, so the grid comes below all of them. It is the only row with a
    // stretch, so it takes the spare height.
    const int gridRow = table->rowCount();
    table->addWidget(speedGrid_, gridRow, FormulaColumn, 1, ColumnCount);
    table->setRowStretch(gridRow, 1);
    return box;
}

// Adds a formula with two fields, which show the same metric with the overhead added and taken
// off. The lambdas run long after this method has returned, so they capture the member pointer by
// value.
void TMetricsFm::AddTimeRow(QGridLayout& table, const QString& formula, std::string TimeMetrics::*value,
                            const char* plusName, const char* minusName) {
    QLineEdit* plus = MakeReadOnlyField(plusName);
    QLineEdit* minus = MakeReadOnlyField(minusName);
    // Each call of AddFormula starts another row, so the number is fetched once and used for both
    // fields.
    const int row = AddFormula(table, formula);
    table.addWidget(plus, row, PlusColumn);
    table.addWidget(minus, row, MinusColumn);
    fields_.push_back({plus, [value](const Metrics& metrics) { return metrics.withOverhead.*value; }});
    fields_.push_back({minus, [value](const Metrics& metrics) { return metrics.withoutOverhead.*value; }});
}

void TMetricsFm::AddRunRow(QGridLayout& table, const QString& formula, std::string Metrics::*value,
                           const char* name, int columnSpan) {
    QLineEdit* edit = MakeReadOnlyField(name);
    table.addWidget(edit, AddFormula(table, formula), PlusColumn, 1, columnSpan);
    // The pointer to a member of Metrics serves directly as the function that picks the text.
    // AddTimeRow needs lambdas because its member lies one level deeper, inside withOverhead or
    // withoutOverhead.
    fields_.push_back({edit, value});
}

QLayout* TMetricsFm::MakeButtons() {
    auto* ok = Named("BitBtn1", new QPushButton("OK"));
    SetDefaultButton(ok);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    auto* refresh = Named("BitBtn2", new QPushButton("&Refresh"));
    // Refreshing reads files and may raise, so it is connected through the guard, unlike the plain
    // closing of the window.
    ConnectGuarded(refresh, &QPushButton::clicked, this, [this] { RefreshMetrics(); });

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(refresh);
    row->addStretch();
    return row;
}

void TMetricsFm::RefreshMetrics() {
    // Reading and computing are complete before the first field changes, so if either raises, the
    // fields keep a consistent set of old values.
    const Metrics metrics = ComputeMetrics(ReadGeneralData(files_));
    for (const Field& field : fields_)
        ShowInField(*field.edit, ToQString(field.text(metrics)));

    // Should the speeds be missing, those of another run must not stand beside these metrics.
    speedGrid_->SetRows({});
    // The rows are collected first and handed over in one go, so a failure halfway leaves the grid
    // empty rather than partly filled.
    std::vector<QStringList> rows;
    for (const SpeedRecord& record : ReadSpeeds(files_))
        rows.push_back({QString::number(record.processor), RealText(record.speed)});
    speedGrid_->SetRows(std::move(rows));
}

// Not in showEvent: that comes before the window is on the screen, too early for an error box above it.
void TMetricsFm::setVisible(bool visible) {
    // Must be worked out before the base class is called, since isVisible() would be true
    // afterwards. A call with true on a window that is already visible therefore reads no files.
    const bool appears = visible && !isVisible();
    ToolWindow::setVisible(visible);
    if (appears)
        Guarded(this, [this] { RefreshMetrics(); });
}

} // namespace vorlan
