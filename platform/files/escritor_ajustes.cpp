/*
 * Gathers the lines of a settings file in memory and puts them on disk in one go. The constructor
 * settles the path and, when appending, loads the present content; the print and write calls only
 * add to m_texto. cierra joins the two and replaces the file, and m_cerrado lets that happen once
 * at most, so text added after cierra or descarta never reaches the disk.
 */
#include "platform/files/escritor_ajustes.h"

#include "platform/files/ficheros.h"
#include "platform/vb/formato.h"

#include <QDate>
#include <QDateTime>
#include <QStringDecoder>

namespace ficheros {

namespace {

const QString kFinLinea = QStringLiteral("\r\n");

bool esUtf8(const QByteArray& bytes) {
    // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
    // would hold it back, waiting for more.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString texto = utf8.decode(bytes);  // decoding happens on conversion
    return !utf8.hasError();
}

}  // namespace

EscritorAjustes::EscritorAjustes(const QString& ruta, Modo modo) : m_ruta(buscaNombre(ruta)) {
    // A missing file leaves m_previo empty, so appending to it simply creates it.
    if (modo == Modo::Anade && existe(m_ruta)) {
        m_previo = leeBytes(m_ruta);
        // Older single-byte files are carried over as UTF-8 so the whole
        // file stays in one encoding.
        if (!esUtf8(m_previo))
            m_previo = decodifica(m_previo).toUtf8();
    }
}

EscritorAjustes::~EscritorAjustes() {
    cierra();
}

QString EscritorAjustes::formaImpresa(double valor) {
    const QString n = vb::CStrPunto(valor);
    return (n.startsWith(u'-') ? n : u' ' + n) + u' ';
}

QString EscritorAjustes::formaImpresa(float valor) {
    const QString n = vb::CStrPunto(valor);
    return (n.startsWith(u'-') ? n : u' ' + n) + u' ';
}

void EscritorAjustes::imprime(const QString& texto) {
    imprimeSeguido(texto);
    finLinea();
}

void EscritorAjustes::imprime(double valor) {
    imprimeSeguido(valor);
    finLinea();
}

void EscritorAjustes::imprime(float valor) {
    imprimeSeguido(valor);
    finLinea();
}

void EscritorAjustes::imprime(bool valor) {
    // Goes through the text form, so the word gets no blanks around it as a number does.
    imprime(valor ? QStringLiteral("True") : QStringLiteral("False"));
}

void EscritorAjustes::imprimeSeguido(const QString& texto) {
    m_texto += texto;
}

void EscritorAjustes::imprimeSeguido(double valor) {
    m_texto += formaImpresa(valor);
}

void EscritorAjustes::imprimeSeguido(float valor) {
    m_texto += formaImpresa(valor);
}

void EscritorAjustes::finLinea() {
    m_texto += kFinLinea;
}

QString EscritorAjustes::formaEscrita(const QVariant& item) {
    if (!item.isValid())
        return QString();
    // The stored type decides, not what the value could convert to: the text "12" stays quoted,
    // the integer 12 is bare.
    switch (item.typeId()) {
    case QMetaType::Bool:
        return item.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return item.toString();
    case QMetaType::Float:
        return vb::CStrPunto(item.toFloat());
    case QMetaType::Double:
        return vb::CStrPunto(item.toDouble());
    case QMetaType::QDate:
        return u'#' + vb::Format(item.toDate(), QStringLiteral("yyyy-mm-dd")) + u'#';
    case QMetaType::QDateTime: {
        const QDateTime m = item.toDateTime();
        // Midnight counts as no time: 5 March 2024 at 00:00 gives #2024-03-05#, at 08:30
        // #2024-03-05 08:30:00#. In the pattern nn is the minutes, since mm is the month.
        const bool conHora = m.time().isValid() && m.time() != QTime(0, 0);
        return u'#' + vb::Format(m, conHora ? QStringLiteral("yyyy-mm-dd hh:nn:ss") : QStringLiteral("yyyy-mm-dd")) +
               u'#';
    }
    default:
        return u'"' + item.toString() + u'"';
    }
}

void EscritorAjustes::escribe(const QVariantList& items) {
    QStringList partes;
    for (const QVariant& item : items)
        partes << formaEscrita(item);
    // An invalid item still keeps its place: 1, invalid, "a" gives 1,,"a". An empty list gives an
    // empty line.
    m_texto += partes.join(u',') + kFinLinea;
}

bool EscritorAjustes::cierra() {
    if (m_cerrado)
        return m_resultado;
    // Set before writing, so a failed write is not tried again by the destructor.
    m_cerrado = true;
    m_resultado = escribeAtomico(m_ruta, m_previo + m_texto.toUtf8());
    return m_resultado;
}

void EscritorAjustes::descarta() {
    // Marking it closed makes the destructor's cierra return at once, without writing.
    m_cerrado = true;
    m_resultado = false;
}

}  // namespace ficheros
