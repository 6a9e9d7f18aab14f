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

std::optional<DiaGuardado> diaGuardado(QStringView t) {
    if (t.size() != 10 && t.size() != 19)
        return std::nullopt;
    if (t[4] != u'-' || t[7] != u'-')
        return std::nullopt;
    if (t.size() == 19 && (t[10] != u' ' || t[13] != u':' || t[16] != u':'))
        return std::nullopt;
    auto numero = [&t](int desde, int cuantos, int* n) {
        *n = 0;
        for (int i = desde; i < desde + cuantos; ++i) {
            const char16_t c = t[i].unicode();
            if (c < u'0' || c > u'9')
                return false;
            *n = *n * 10 + (c - u'0');
        }
        return true;
    };
    int a = 0, m = 0, d = 0;
    if (!numero(0, 4, &a) || !numero(5, 2, &m) || !numero(8, 2, &d) || !QDate::isValid(a, m, d) || a < 100)
        return std::nullopt;
    DiaGuardado r{QDate(a, m, d)};
    if (t.size() == 19) {
        int h = 0, mi = 0, s = 0;
        if (!numero(11, 2, &h) || !numero(14, 2, &mi) || !numero(17, 2, &s) || !QTime::isValid(h, mi, s))
            return std::nullopt;
        r.medianoche = h == 0 && mi == 0 && s == 0;
    }
    return r;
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
    int ano = 0, mes = 0, dia = 0;
    d.getDate(&ano, &mes, &dia);
    // Years before 100 are no dates, as for a typed one.
    if (!d.isValid() || ano < 100)
        return r;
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

QDateTime fechaDe(const QVariant& valor) {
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
