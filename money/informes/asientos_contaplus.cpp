/*
 * Turns journal entry records into fixed-width ContaPlus lines and writes them as one file, or
 * refuses the lot. compone() appends the fields of a record one after another and collects the
 * reasons why any does not fit; bytesDe() converts the result to bytes and checks the total
 * length. componeTodas() runs both over a list and serves the dry check and the real export alike,
 * so the two agree on what is refused. The whole text is built in memory before the target file is
 * touched.
 */
#include "money/informes/asientos_contaplus.h"

#include "platform/files/ficheros.h"
#include "platform/vb/ansi.h"
#include "platform/vb/formato.h"

#include <QFile>
#include <QSet>
#include <cmath>

namespace asientos {

namespace {

// Doubles as format pattern and as width: a formatted amount that is not 16 characters long does
// not fit its field.
const QString kImporte = QStringLiteral("0000000000000.00");
const QString kTipo = QStringLiteral("00.00");
// The constant fillers between the base and the euro amounts (positions
// 130 to 237) and after them (287 to 297).
const QString kRellenoCentral = QString(20, u' ') + QStringLiteral("000000") + u'0' + QStringLiteral("000000") +
                                kImporte + kImporte + kImporte + QString(11, u' ') + kImporte;
// Closes the sum: the fields up to the euro base take 286 characters, and these 11 bring the line
// to kLargoLinea, 297.
const QString kRellenoFinal = QString(11, u' ');
// The most invoices one message names.
constexpr int kNombradas = 15;

// A field of a fixed width, or why it does not fit (appended to `motivos`).
struct Composicion {
    QString linea;
    QStringList motivos;

    // Keeps a reason once, so an invoice with both a negative debit and a negative base says
    // "importe negativo" a single time.
    void motivo(const QString& m) {
        if (!motivos.contains(m))
            motivos.append(m);
    }
    void importe(double valor) {
        // A cent or less of either sign is the zero it is written as, never "-0,00".
        if (std::abs(valor) < 0.005)
            valor = 0;
        // NaN and infinities come first because NaN would pass the comparison with zero below
        // unnoticed.
        if (!std::isfinite(valor))
            motivo(QStringLiteral("importe que no es un número"));
        else if (valor < 0)
            motivo(QStringLiteral("importe negativo"));
        // The width is judged on the rounded text, not the value: 9999999999999.996 rounds up to
        // 14 digits and is refused. A negative amount has its own reason already, hence the test
        // on the sign.
        const QString t = vb::Format(valor, kImporte);
        if (t.size() != kImporte.size() && valor >= 0)
            motivo(QStringLiteral("importe de más de 13 cifras"));
        // Appended even when it does not fit; the line is then too long, but bytesDe() drops any
        // line that has reasons.
        linea += t;
    }
    void tipo(double valor, const QString& nombre) {
        if (std::abs(valor) < 0.005)
            valor = 0;
        const QString t = vb::Format(valor, kTipo);
        // The length catches both ends: 99.996 becomes "100.00" and -5 becomes "-05.00", six
        // characters where the pattern has five.
        if (!std::isfinite(valor) || t.size() != kTipo.size())
            motivo(QStringLiteral("tipo de %1 fuera de 0 a 99,99 %").arg(nombre));
        linea += t;
    }
    void numero(qint64 valor, const QString& patron, const QString& que) {
        const QString t = vb::Format(valor, patron);
        // A number with more digits than the pattern, or with a minus sign, comes out longer:
        // 1000000 under "000000" gives seven characters.
        if (t.size() != patron.size())
            motivo(que);
        linea += t;
    }
};

// The order of these calls is the layout itself: no position is stored anywhere, so moving, adding
// or dropping one shifts all the fields after it.
Composicion compone(const Registro_Asiento& r) {
    Composicion c;
    c.linea.reserve(kLargoLinea);
    c.numero(r.Asien, QStringLiteral("000000"), QStringLiteral("número de asiento fuera de 0 a 999999"));
    const QString fecha = vb::Format(r.Fecha, QStringLiteral("dd/mm/yy"));
    if (!r.Fecha.isValid() || fecha.size() != 8)
        c.motivo(QStringLiteral("fecha no válida"));
    c.linea += fecha;
    c.linea += codigoCuenta(r.SubCta);
    c.linea += codigoCuenta(r.Contra);
    c.importe(r.PtaDebe);
    // Padding alone would let a longer concept through, so the text is also cut to the 25
    // characters of its field.
    c.linea += Rellena_Cadena(r.Concepto, u' ', kAnchoConcepto, true).left(kAnchoConcepto);
    c.importe(r.PtaHaber);
    c.numero(r.Factura, QStringLiteral("00000000"), QStringLiteral("número de factura fuera de 0 a 99999999"));
    c.importe(r.BaseImpo);
    c.tipo(r.Iva, QStringLiteral("IVA"));
    c.tipo(r.Recequiv, QStringLiteral("recargo"));
    c.linea += kRellenoCentral;
    c.numero(r.MonedaUso, QStringLiteral("0"), QStringLiteral("moneda de más de una cifra"));
    c.importe(r.EuroDebe);
    c.importe(r.EuroHaber);
    c.importe(r.BaseEuro);
    c.linea += kRellenoFinal;
    return c;
}

// Serves as the text shown and as the key by which componeTodas() recognises records of one
// invoice.
QString factura(const Registro_Asiento& r) {
    return QStringLiteral("Factura de %1 %2 del %3")
        .arg(r.compra ? QStringLiteral("compra") : QStringLiteral("venta"))
        .arg(r.Factura)
        .arg(vb::Format(r.Fecha, QStringLiteral("dd/mm/yyyy")));
}

// The bytes of a composed line, empty when it is not exactly the layout's:
// a code or concept with a letter the code page spells in more than one
// character would still shift the fields.
QByteArray bytesDe(const Composicion& c) {
    if (!c.motivos.isEmpty())
        return {};
    QByteArray bytes = vb::aAnsi(c.linea);
    return bytes.size() == kLargoLinea ? bytes : QByteArray();
}

// Every line, each with its CR LF, into `texto` (when given); the invoices
// that do not fit, named once each.
QStringList componeTodas(const QList<Registro_Asiento>& registros, QByteArray* texto) {
    // Lines that fit go into `texto` even when others fail, so the text is complete only if the
    // returned list is empty.
    QStringList fuera;
    QSet<QString> vistas;
    if (texto)
        texto->reserve(registros.size() * (kLargoLinea + 2));
    for (const Registro_Asiento& a : registros) {
        Composicion c = compone(a);
        const QByteArray bytes = bytesDe(c);
        if (!bytes.isEmpty()) {
            if (texto)
                *texto += bytes + "\r\n";
            continue;
        }
        // No field complained, yet the byte count is wrong: the length changed in the conversion
        // to the code page, or a code was not of its width.
        if (c.motivos.isEmpty())
            c.motivo(QStringLiteral("un código o concepto que no cabe en su campo"));
        const QString nombre = factura(a);
        if (vistas.contains(nombre))
            continue;  // its other line says the same
        vistas.insert(nombre);
        fuera.append(nombre + QStringLiteral(": ") + c.motivos.join(QStringLiteral(", ")));
    }
    return fuera;
}

}  // namespace

QByteArray lineaContaPlus(const Registro_Asiento& r) {
    return bytesDe(compone(r));
}

QStringList facturasQueNoCaben(const QList<Registro_Asiento>& registros) {
    return componeTodas(registros, nullptr);
}

QString avisoNoCaben(const QStringList& facturas) {
    QString texto = QStringLiteral("No se puede exportar en formato ContaPlus: %1 no cabe%2 en sus campos "
                                   "(importes negativos, números de factura por encima de 99999999 o tipos del "
                                   "100 % o más). No se ha escrito nada.\n")
                        .arg(facturas.size() == 1 ? QStringLiteral("una factura")
                                                  : QStringLiteral("%1 facturas").arg(facturas.size()))
                        .arg(facturas.size() == 1 ? QString() : QStringLiteral("n"));
    // With 17 invoices, 15 are listed and the last line reads "y 2 más.".
    texto += facturas.mid(0, kNombradas).join(u'\n');
    if (facturas.size() > kNombradas)
        texto += QStringLiteral("\ny %1 más.").arg(facturas.size() - kNombradas);
    return texto;
}

db::Resultado Exporta_ContaPlus(const QString& ruta, const QList<Registro_Asiento>& registros, qint64* bytes,
                                QStringList* fuera) {
    QByteArray texto;
    if (const QStringList noCaben = componeTodas(registros, &texto); !noCaben.isEmpty()) {
        // A non-empty `fuera` is how the caller tells a refusal of the data from a failure to
        // write the file.
        if (fuera)
            *fuera = noCaben;
        return db::Resultado::fallo(avisoNoCaben(noCaben));
    }
    QString error;
    const bool ok = ficheros::reemplaza(
        ruta,
        [&](QFile& f) {
            // A short write counts as a failure, so a full disk does not pass for a whole file.
            if (f.write(texto) == texto.size())
                return true;
            error = QStringLiteral("No se pudo escribir %1 (%2).").arg(ruta, f.errorString());
            return false;
        },
        &error);
    if (!ok)
        return db::Resultado::fallo(QStringLiteral("No se pudo crear %1").arg(ruta), error);
    if (bytes)
        *bytes = texto.size();
    return db::Resultado::bien();
}

}  // namespace asientos
