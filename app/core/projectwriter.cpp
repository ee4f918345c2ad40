#include "app/core/projectwriter.h"

#include "app/core/programversion.h"
#include "app/core/projectformat.h"

#include "engine/numbertext.h"

#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>

namespace core {

namespace {

// The largest number whose 15-digit text still reads back as a number.
constexpr double kLargestWritable = 1.79769313486231e308;

const char* BooleanValue(bool value) {
    return value ? "True" : "False";
}

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

// Whether every line break of the text is CR LF.
bool OnlyCrLf(QByteArrayView bytes) {
    for (qsizetype i = bytes.indexOf('\n'); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        if (i == 0 || bytes[i - 1] != '\r') return false;
    }
    for (qsizetype i = bytes.indexOf('\r'); i >= 0; i = bytes.indexOf('\r', i + 1)) {
        if (i + 1 == bytes.size() || bytes[i + 1] != '\n') return false;
    }
    return true;
}

// The file's bytes, built line by line straight into UTF-8.
class ContentBuilder {
  public:
    explicit ContentBuilder(qsizetype expectedSize) {
        bytes_.reserve(expectedSize);
        bytes_ += '"';  // the opening quote; the first line break ends its line
    }

    // Starts a line of its own; the appends that follow fill it.
    ContentBuilder& line() { return *this << "\r\n"; }
    // A section header, with the empty line in front of it.
    void header(const char* name) { line().line() << name; }

    ContentBuilder& operator<<(const char* text) {
        return put(text, static_cast<qsizetype>(std::strlen(text)));
    }
    ContentBuilder& operator<<(const std::string& text) {
        return put(text.data(), static_cast<qsizetype>(text.size()));
    }
    ContentBuilder& operator<<(std::int32_t value) { return appendInteger(value); }
    ContentBuilder& operator<<(std::size_t value) { return appendInteger(value); }
    ContentBuilder& operator<<(double value) { return *this << ProjectNumberText(value); }
    ContentBuilder& operator<<(bool value) { return *this << BooleanValue(value); }
    // A one-line value: a line break inside it becomes a blank.
    ContentBuilder& operator<<(QStringView text) {
        const qsizetype start = appendUtf8(text);
        std::replace_if(bytes_.begin() + start, bytes_.end(), IsLineBreak, ' ');
        return *this;
    }

    // The lines of a multi-line text; CR LF, LF and CR each end one. An empty text gives no line.
    void lines(QStringView text) {
        if (text.isEmpty()) return;
        line();
        const qsizetype start = appendUtf8(text);
        if (OnlyCrLf(QByteArrayView(bytes_).sliced(start))) return;
        bytes_.truncate(start);
        qsizetype from = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
            appendUtf8(text.sliced(from, i - from));
            *this << "\r\n";
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            from = i + 1;
        }
        appendUtf8(text.sliced(from));
    }

    // The content ends with a line break; the closing quote stands on a line of its own.
    QByteArray finish() {
        *this << "\r\n\"\r\n";
        return std::move(bytes_);
    }

  private:
    template <typename Integer>
    ContentBuilder& appendInteger(Integer value) {
        std::array<char, 24> digits{};
        const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
        return put(digits.data(), result.ptr - digits.data());
    }

    ContentBuilder& put(const char* data, qsizetype size) {
        const qsizetype at = bytes_.size();
        bytes_.resize(at + size);
        std::memcpy(bytes_.data() + at, data, static_cast<std::size_t>(size));
        return *this;
    }

    // Appends the text as UTF-8 and gives the position where it starts.
    qsizetype appendUtf8(QStringView text) {
        const qsizetype start = bytes_.size();
        bytes_.resize(start + text.size() * 3);  // UTF-8 takes at most three bytes per UTF-16 unit
        char* const end = encoder_.appendToBuffer(bytes_.data() + start, text);
        bytes_.truncate(end - bytes_.constData());
        return start;
    }

    QByteArray bytes_;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

void WriteRows(ContentBuilder& out, const std::vector<ProjectRow>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ProjectRow& row = rows[i];
        out.line() << "[Function](" << i << ")=[" << row.color << ":" << QStringView(row.markup) << ":"
                   << QStringView(row.options) << ":" << row.noteShown << "]";
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out.line() << "[Note](" << i << ")";
        out.lines(rows[i].noteRtf);
        out.line() << "[EndNote](" << i << ")";
    }
}

qsizetype ExpectedSize(const ProjectData& project) {
    qsizetype size = 4096;
    for (const ProjectRow& row : project.rows)
        size += 64 + row.markup.size() + row.options.size() + row.noteRtf.size();
    return size;
}

// Writes the format's sections, key lines and rows in their order.
class FormatWriter {
  public:
    explicit FormatWriter(ContentBuilder& out) : out_(out) {}

    void Section(const char* header) { out_.header(header); }
    template <typename Field>
    void Key(const ProjectKey& key, const Field& value) {
        out_.line() << key.name << "=";
        if constexpr (std::is_same_v<Field, QString>) {
            out_ << QStringView(value);
        } else {
            out_ << value;
        }
    }
    void Rows(const std::vector<ProjectRow>& rows) { WriteRows(out_, rows); }

  private:
    ContentBuilder& out_;
};

}  // namespace

std::string ProjectNumberText(double value) {
    if (!std::isfinite(value)) value = 0;
    if (!std::isfinite(engine::RoundTripNumber(value))) value = std::copysign(kLargestWritable, value);
    return engine::NumberText(value);
}

QByteArray WriteProject(const ProjectData& project) {
    ContentBuilder out(ExpectedSize(project));
    out.line() << "{</[File] <Start>}";
    out.line() << "Curvetta Project File.    DO NOT EDIT!";
    out.line() << "File Version: " << kVersionMajor << "." << kVersionMinor;
    VisitProjectFormat(project, FormatWriter(out));
    out.line() << "{[File]>/ <end>}";
    return out.finish();
}

}  // namespace core
