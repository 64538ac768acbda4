/*
 * Lays out a chart and paints it through a QCustomPlot that stays hidden. Each layout sets the
 * margins, derives a PlotFrame from the plot area that they leave, and gives the tickers their
 * windows and lengths in pixels. Marks and Paint lay out first, so their answers belong to the
 * view passed in. While the plot draws its axes and grid it calls ContentPlottable, which reads
 * the frame that the layout has just stored. The legend is painted last, on top of the plot's
 * background.
 */
#include "widgets/chart/chart_plot.h"

#include "widgets/chart/axis_scale.h"
#include "widgets/chart/chart_fonts.h"
#include "widgets/chart/content_painter.h"
#include "widgets/colours.h"
#include "widgets/text_conversion.h"

#include <qcustomplot.h>

#include <algorithm>

namespace vorlan {
namespace {

constexpr int OuterMargin = 5;
/// Around the plot area, for the halves of the end labels that reach beyond it.
constexpr QMargins LeastMargins{10, 4, 12, 8};
constexpr int TickLength = 4;
constexpr int AxisTitlePadding = 4;
constexpr int GapBetweenLabels = 12;
/// Closer ticks would merge into a bar.
constexpr double LeastGapBetweenTicks = 4;
constexpr QColor GridColour{170, 170, 170};

/// Puts as many labels on an axis as fit without touching, and ticks between them if it is asked to.
class Ticker : public QCPAxisTicker {
public:
    // Holds the bars by reference, so the content must outlive the ticker.
    Ticker(Axis axis, const BarGroups& bars, bool tickAtEveryIncrement)
        : axis_(axis), bars_(bars), tickAtEveryIncrement_(tickAtEveryIncrement) {}

    void SetView(const AxisView& view, double pixels) {
        view_ = view;
        pixels_ = pixels;
    }

    // Passes no vector for the labels, yet their texts are still worked out inside, because their
    // width decides which ticks remain.
    AxisMarks Marks() const {
        QVector<double> ticks;
        QVector<double> between;
        Choose(ticks, &between, nullptr);
        return {{ticks.begin(), ticks.end()}, {between.begin(), between.end()}};
    }

    // The range from QCustomPlot is ignored, because it reaches past the axis window by the
    // insets. Ticks come from the view given to SetView.
    void generate(const QCPRange& /*range*/, const QLocale& /*locale*/, QChar /*format*/, int /*precision*/,
                  QVector<double>& ticks, QVector<double>* subTicks, QVector<QString>* labels) override {
        Choose(ticks, subTicks, labels);
    }

private:
    void Choose(QVector<double>& ticks, QVector<double>* between, QVector<QString>* labels) const {
        // The width of the labels is known only once they are chosen, so choose again until they fit.
        QStringList texts;
        int allowed = 0;
        // Every further round allows more room than the last. With 400 pixels and a font 12 high,
        // the first round allows 13 pixels a label, or about 30 labels. If the widest text takes
        // 40, the next allows 52, or about 7, and the loop ends once those texts need no more than
        // 52. On the left axis one round is enough, since the height is less than the starting
        // value.
        for (int needed = metrics_.height() + 1; needed > allowed; needed = RoomPerLabel(texts)) {
            allowed = needed;
            ticks.clear();
            texts.clear();
            for (const double tick : TickPositions(view_.window, view_.increment, pixels_ / allowed)) {
                // A tick without a label is dropped altogether, which keeps both lists equally
                // long; QCustomPlot pairs them by index.
                if (const std::optional<QString> text = Label(tick)) {
                    ticks.append(tick);
                    texts.append(*text);
                }
            }
        }
        if (labels)
            *labels = texts;
        // Null when the axis has its subticks off. Otherwise the vector may still hold the ticks
        // of an earlier call, so it is emptied even if none are added.
        if (between) {
            between->clear();
            if (tickAtEveryIncrement_) {
                for (const double tick : TicksBetweenLabels(view_.window, view_.increment, pixels_ / allowed,
                                                            pixels_ / LeastGapBetweenTicks))
                    between->append(tick);
            }
        }
    }

    // With bars, a bottom tick is an index into the categories: 2 gives the third name, and a tick
    // below 0 or past the last category gets no label.
    std::optional<QString> Label(double tick) const {
        if (axis_ == Axis::Left)
            return RealText(tick) + bars_.valueSuffix;
        if (bars_.series.empty())
            return RealText(tick);
        if (tick < 0 || tick >= bars_.categories.size())
            return std::nullopt;
        return bars_.categories[static_cast<size_t>(tick)];
    }

    // Labels on the left axis are stacked, so their height counts; those on the bottom axis stand
    // side by side, so the widest counts, plus a gap.
    int RoomPerLabel(const QStringList& texts) const {
        if (axis_ == Axis::Left)
            return metrics_.height();
        int widest = 0;
        for (const QString& text : texts)
            widest = std::max(widest, metrics_.horizontalAdvance(text));
        return widest + GapBetweenLabels;
    }

    Axis axis_;
    const BarGroups& bars_;
    bool tickAtEveryIncrement_;
    AxisView view_{{0, 1}};
    double pixels_ = 0;
    QFontMetrics metrics_{ChartLabelFont()};
};

/// One plottable for the whole content: an object for each line or marker would be far too slow.
class ContentPlottable : public QCPAbstractPlottable {
public:
    // The frame is a reference to the plot's own member, so each drawing sees the result of the
    // latest layout.
    ContentPlottable(QCPAxis* bottom, QCPAxis* left, const ChartContent& content, const PlotFrame& frame)
        : QCPAbstractPlottable(bottom, left), content_(content), frame_(frame) {
        setAntialiased(false);
    }

    // Clicks, automatic scaling and the legend are the chart control's affair.
    double selectTest(const QPointF& /*pixel*/, bool /*onlySelectable*/,
                      QVariant* /*details*/) const override {
        // A negative distance tells QCustomPlot that nothing was hit.
        return -1;
    }
    QCPRange getKeyRange(bool& found, QCP::SignDomain /*signs*/) const override {
        found = false;
        return {};
    }
    QCPRange getValueRange(bool& found, QCP::SignDomain signs, const QCPRange& /*keys*/) const override {
        return getKeyRange(found, signs);
    }

protected:
    void draw(QCPPainter* painter) override { PaintContent(*painter, frame_, content_); }
    void drawLegendIcon(QCPPainter* /*painter*/, const QRectF& /*box*/) const override {}

private:
    const ChartContent& content_;
    const PlotFrame& frame_;
};

// Sets what the axes have in common. SetUpAxes changes some of it afterwards, such as the subticks
// and the left grid's pen, so it must call this first.
void SetUpAxis(QCPAxis& axis, const QString& title, bool visible) {
    axis.setVisible(visible);
    axis.grid()->setVisible(visible);
    axis.setLabel(title);
    axis.setLabelFont(ChartTitleFont());
    axis.setLabelPadding(AxisTitlePadding);
    axis.setTickLabelFont(ChartLabelFont());
    axis.setTickLength(0, TickLength);
    axis.setSubTicks(false);
    axis.setPadding(0);
    axis.setBasePen(QPen(Black, 1));
    axis.setTickPen(QPen(Black, 1));
    axis.grid()->setPen(QPen(GridColour, 1, Qt::DotLine));
    // Without a pen of its own, the line at zero is drawn like the other grid lines.
    axis.grid()->setZeroLinePen(Qt::NoPen);
}

} // namespace

/// Never shown: it paints straight onto the chart's widget, so it needs no buffers and is sharp at any scale.
class ChartPlot::Plot : public QCustomPlot {
public:
    Plot(QWidget& widget, const ChartStyle& style, const ChartContent& content)
        : QCustomPlot(&widget), insets_(ContentInsets(content)),
          bottomTicker_(
              QSharedPointer<Ticker>::create(Axis::Bottom, content.bars, style.bottomTickAtEveryIncrement)),
          leftTicker_(QSharedPointer<Ticker>::create(Axis::Left, content.bars, false)) {
        hide();
        setAutoAddPlottableToLegend(false);
        setBackground(style.panel);
        axisRect()->setBackground(style.backWall);
        plotLayout()->setMargins({OuterMargin, OuterMargin, OuterMargin, OuterMargin});
        plotLayout()->setRowSpacing(0);
        // Inserting at row 0 pushes the plot area down one row; the foot goes after the last row,
        // whether or not there is a title.
        AddTextRow(0, style.title, Blue);
        AddTextRow(plotLayout()->rowCount(), style.foot, Black);
        SetUpAxes(style);
        new ContentPlottable(xAxis, yAxis, content, frame_); // the plot owns it
    }

    /// The labels depend on the size of the plot area, and that on the labels; three rounds settle both.
    const PlotFrame& LayOut(QSize size, const QMargins& legendRoom, const ChartView& view) {
        setViewport({QPoint(), size});
        // These are lower bounds: QCustomPlot widens a side when its labels and title need more.
        axisRect()->setMinimumMargins(LeastMargins + legendRoom);
        for (int round = 0; round < 3; ++round) {
            // The base version is named because the override below does not compute margins.
            QCustomPlot::updateLayout();
            Follow(view);
        }
        return frame_;
    }

    AxisMarks Marks(Axis axis) const { return (axis == Axis::Bottom ? bottomTicker_ : leftTicker_)->Marks(); }

protected:
    /// Painting keeps the layout that LayOut has made, so that the axes agree with the frame.
    void updateLayout() override { axisRect()->update(QCPLayoutElement::upPreparation); }

private:
    void AddTextRow(int row, const QString& text, const QColor& colour) {
        if (text.isEmpty())
            return;
        auto* element = new QCPTextElement(this, text, ChartTitleFont());
        element->setTextColor(colour);
        plotLayout()->insertRow(row);
        plotLayout()->addElement(row, 0, element);
    }

    void SetUpAxes(const ChartStyle& style) {
        SetUpAxis(*xAxis, style.bottomTitle, style.axesVisible);
        SetUpAxis(*yAxis, style.leftTitle, style.axesVisible);
        // The right axis carries nothing but its title, so without one it is hidden.
        SetUpAxis(*yAxis2, style.rightTitle, style.axesVisible && !style.rightTitle.isEmpty());
        xAxis->setTicker(bottomTicker_);
        xAxis->setSubTicks(style.bottomTickAtEveryIncrement);
        xAxis->setSubTickLength(0, TickLength);
        yAxis->setTicker(leftTicker_);
        yAxis2->setTicks(false);
        yAxis2->setTickLabels(false);
        yAxis2->grid()->setVisible(false);
        if (style.solidLeftGrid)
            yAxis->grid()->setPen(QPen(GridColour, 1));
    }

    // Makes the frame from the current plot area, then fits the axes to it. The axis ranges cover
    // the whole area, insets included: with a window of 0 to 10 across 500 inner pixels and 10 to
    // spare on either side, the bottom axis runs from -0.2 to 10.2.
    void Follow(const ChartView& view) {
        // QCustomPlot measures upward from the last row of pixels.
        const QRectF area = QRectF(axisRect()->rect()).translated(0, -1);
        frame_ = PlotFrame(area, insets_, view.bottom.window, view.left.window);
        const QPointF least = frame_.ToChart(frame_.Area().bottomLeft());
        const QPointF greatest = frame_.ToChart(frame_.Area().topRight());
        xAxis->setRange(least.x(), greatest.x());
        yAxis->setRange(least.y(), greatest.y());
        // The window spans the inner part alone, so the room for labels is measured there. The
        // next round of LayOut uses the ticks that follow from this.
        bottomTicker_->SetView(view.bottom, frame_.Inner().width());
        leftTicker_->SetView(view.left, frame_.Inner().height());
    }

    QMarginsF insets_;
    // A placeholder until the first LayOut.
    PlotFrame frame_{{}, {}, {0, 1}, {0, 1}};
    QSharedPointer<Ticker> bottomTicker_;
    QSharedPointer<Ticker> leftTicker_;
};

ChartPlot::ChartPlot(QWidget& widget, const ChartStyle& style, const ChartContent& content)
    : widget_(widget), legend_(style.legend, content.legend),
      plot_(std::make_unique<Plot>(widget, style, content)) {}

// Defined here because Plot is an incomplete type in the header, and unique_ptr needs the whole
// type to delete it.
ChartPlot::~ChartPlot() = default;

PlotFrame ChartPlot::LayOut(const ChartView& view) {
    return plot_->LayOut(widget_.size(), legend_.Room(widget_.size()), view);
}

AxisMarks ChartPlot::Marks(const ChartView& view, Axis axis) {
    LayOut(view);
    return plot_->Marks(axis);
}

void ChartPlot::Paint(const ChartView& view) {
    LayOut(view);
    QCPPainter painter(&widget_);
    plot_->toPainter(&painter, widget_.width(), widget_.height());
    legend_.Paint(painter, widget_.size(), plot_->axisRect()->rect(), view.firstLegendEntry);
}

} // namespace vorlan
