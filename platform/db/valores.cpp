#include "platform/db/valores.h"

#include <charconv>

namespace db {

namespace {
const QString kFormatoFecha = QStringLiteral("yyyy-MM-dd hh:mm:ss");
}

QString textoFecha(const QDate& fecha) {
    if (!fecha.isValid())
        return QString();
    return fecha.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

QString textoFecha(const QDateTime& fecha) {
    if (!fecha.isValid())
        return QString();
    return fecha.toString(kFormatoFecha);
}

namespace {

// The days of the Gregorian calendar from the year 1 on, as QDate counts
// them (its Julian day), and back, in plain arithmetic (H. Hinnant's civil
// algorithms): QDate's own conversions ask its calendar, some hundreds of
// instructions, and a list converts every row's day twice.
constexpr qint64 kJulianoDe1970 = 2440588;

qint64 julianoDe(int ano, int mes, int dia) {
    const int a = mes <= 2 ? ano - 1 : ano;
    const int era = a / 400;  // a >= 0 from the year 1 on
    const int deEra = a - era * 400;
    const int deAno = (153 * (mes > 2 ? mes - 3 : mes + 9) + 2) / 5 + dia - 1;
    const int deCiclo = deEra * 365 + deEra / 4 - deEra / 100 + deAno;
    return qint64(era) * 146097 + deCiclo - 719468 + kJulianoDe1970;
}

void fechaDe(qint64 juliano, int* ano, int* mes, int* dia) {
    const qint64 z = juliano - kJulianoDe1970 + 719468;
    const qint64 era = z / 146097;  // z >= 0 from the year 1 on
    const int deCiclo = int(z - era * 146097);
    const int deEra = (deCiclo - deCiclo / 1460 + deCiclo / 36524 - deCiclo / 146096) / 365;
    const int deAno = deCiclo - (365 * deEra + deEra / 4 - deEra / 100);
    const int mp = (5 * deAno + 2) / 153;
    *dia = deAno - (153 * mp + 2) / 5 + 1;
    *mes = mp < 10 ? mp + 3 : mp - 9;
    *ano = int(era * 400 + deEra) + (*mes <= 2 ? 1 : 0);
}

// The stored form's fields, of UTF-16 units or of bytes alike: a day that
// exists from the year 100 (before it no date, as for a typed one) and, in
// the long form, a time that exists.
struct Guardado {
    int ano = 0, mes = 0, dia = 0;
    int hora = 0, minuto = 0, segundo = 0;
    bool conHora = false;
    QDate fecha() const { return QDate::fromJulianDay(julianoDe(ano, mes, dia)); }
};

template <typename Letra>
std::optional<Guardado> leeGuardado(const Letra* t, qsizetype n) {
    if (n != 10 && n != 19)
        return std::nullopt;
    if (t[4] != '-' || t[7] != '-')
        return std::nullopt;
    if (n == 19 && (t[10] != ' ' || t[13] != ':' || t[16] != ':'))
        return std::nullopt;
    auto numero = [t](int desde, int cuantos, int* v) {
        *v = 0;
        for (int i = desde; i < desde + cuantos; ++i) {
            const unsigned c = unsigned(t[i]);
            if (c < '0' || c > '9')
                return false;
            *v = *v * 10 + int(c - '0');
        }
        return true;
    };
    Guardado g;
    if (!numero(0, 4, &g.ano) || !numero(5, 2, &g.mes) || !numero(8, 2, &g.dia) || g.ano < 100 ||
        !QDate::isValid(g.ano, g.mes, g.dia))
        return std::nullopt;
    if (n == 19) {
        if (!numero(11, 2, &g.hora) || !numero(14, 2, &g.minuto) || !numero(17, 2, &g.segundo) ||
            !QTime::isValid(g.hora, g.minuto, g.segundo))
            return std::nullopt;
        g.conHora = true;
    }
    return g;
}

template <typename Letra>
std::optional<DiaGuardado> leeDiaGuardado(const Letra* t, qsizetype n) {
    const std::optional<Guardado> g = leeGuardado(t, n);
    if (!g)
        return std::nullopt;
    return DiaGuardado{g->fecha(), g->hora == 0 && g->minuto == 0 && g->segundo == 0};
}

}  // namespace

std::optional<DiaGuardado> diaGuardado(QStringView t) {
    return leeDiaGuardado(t.utf16(), t.size());
}

std::optional<DiaGuardado> diaGuardado(QByteArrayView t) {
    return leeDiaGuardado(reinterpret_cast<const unsigned char*>(t.data()), t.size());
}

QDate diaDe(const QVariant& valor) {
    if (valor.typeId() == QMetaType::QString)
        if (const std::optional<DiaGuardado> g = diaGuardado(valor.toString()))
            return g->dia;
    // Years before 100 are no dates, as for a typed one.
    const QDate d = fechaDe(valor).date();
    return d.isValid() && d.year() >= 100 ? d : QDate();
}

QString diaListado(const QVariant& valor) {
    return diaListado(diaDe(valor));
}

QString diaListado(const QDate& d) {
    return QString(diaListadoCorto(d).vista());
}

TextoCorto diaListadoCorto(const QDate& d) {
    // Built by hand: QDate::toString asks the locale for every row, and a
    // list formats tens of thousands of them.
    TextoCorto r;
    // Years before 100 are no dates, as for a typed one.
    if (!d.isValid() || d.toJulianDay() < julianoDe(100, 1, 1))
        return r;
    int ano = 0, mes = 0, dia = 0;
    fechaDe(d.toJulianDay(), &ano, &mes, &dia);
    char* p = r.letras;
    const auto dos = [&p](int n) {
        *p++ = char('0' + n / 10);
        *p++ = char('0' + n % 10);
    };
    dos(dia);
    *p++ = '/';
    dos(mes);
    *p++ = '/';
    if (ano > 9999) {
        p = std::to_chars(p, r.letras + sizeof r.letras, ano).ptr;
    } else {
        dos(ano / 100);
        dos(ano % 100);
    }
    r.largo = int(p - r.letras);
    return r;
}

QDateTime fechaPorPatrones(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull())
        return QDateTime();
    switch (valor.typeId()) {
    case QMetaType::QDateTime:
        return valor.toDateTime();
    case QMetaType::QDate:
        return valor.toDate().startOfDay();
    default:
        break;
    }
    const QString texto = valor.toString().trimmed();
    QDateTime f = QDateTime::fromString(texto, kFormatoFecha);
    if (!f.isValid())
        f = QDateTime::fromString(texto, QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    if (!f.isValid()) {
        const QDate d = QDate::fromString(texto, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            f = d.startOfDay();
    }
    return f;
}

QDateTime fechaDe(const QVariant& valor) {
    // The stored form read from its digits, in local time as the patterns
    // read it (a day alone from its start): they parse themselves on every
    // call, and a report reads a date per row. A time the zone skips is
    // left to them, whose invalid value differs.
    if (valor.typeId() == QMetaType::QString) {
        const QString* t = static_cast<const QString*>(valor.constData());
        if (const std::optional<Guardado> g = leeGuardado(t->utf16(), t->size())) {
            if (!g->conHora)
                return g->fecha().startOfDay();
            const QDateTime f(g->fecha(), QTime(g->hora, g->minuto, g->segundo));
            if (f.isValid())
                return f;
        }
    }
    return fechaPorPatrones(valor);
}

QVariant valorParaBase(const QVariant& valor) {
    if (!valor.isValid() || valor.isNull())
        return QVariant();
    switch (valor.typeId()) {
    case QMetaType::Bool:
        return QVariant(qlonglong(valor.toBool() ? 1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QVariant(valor.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(valor.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return valor;
    case QMetaType::QDate: {
        const QString t = textoFecha(valor.toDate());
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case QMetaType::QDateTime: {
        const QString t = textoFecha(valor.toDateTime());
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    case QMetaType::QTime: {
        const QTime h = valor.toTime();
        if (!h.isValid())
            return QVariant();
        return QVariant(QStringLiteral("1899-12-30 ") + h.toString(QStringLiteral("hh:mm:ss")));
    }
    default:
        return QVariant(valor.toString());
    }
}

}  // namespace db
