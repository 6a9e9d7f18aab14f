#include "platform/db/valores.h"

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
