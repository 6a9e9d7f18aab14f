/*
 * Fills the program-wide tax names, rates and withholding from the tax settings file or from the
 * default series' row in the sales database, and rounds and formats amounts. The series path falls
 * back to the file only when the table was read and held no row. The readers overwrite a value
 * only when the source supplies one, so what is in memory before the call matters. The ticket
 * calculation uses whatever rate was loaded last.
 */
#include "core/basico/impuestos.h"

#include "core/datos/bases.h"
#include "core/basico/estado.h"
#include "core/datos/pasos_actualizacion.h"
#include "core/datos/rutas.h"
#include "platform/db/tasas_impuestos.h"
#include "platform/vb/formato.h"

#include <cmath>

namespace Basico {

bool Lee_Impuestos_Fichero(bool conRetencion, QString* aviso) {
    const std::optional<tasas::ImpuestosFichero> f = tasas::leeFichero(Ruta_Fichero(kFicheroImpuestos));
    // Set before the early return, so a message from an earlier call does not linger when there is
    // no file.
    if (aviso)
        *aviso = f ? f->aviso : QString();
    if (!f)
        return false;
    // A missing line, or a rate not taken, keeps the value held.
    if (f->nombre1)
        Nombres_Impuestos[1] = *f->nombre1;
    if (f->tipo1)
        Tipos_Impuestos[1] = *f->tipo1;
    if (f->nombre2)
        Nombres_Impuestos[2] = *f->nombre2;
    if (f->tipo2)
        Tipos_Impuestos[2] = *f->tipo2;
    if (conRetencion && f->retencion)
        Retencion_IRPF = *f->retencion;
    return true;
}

std::array<QString, 3> Nombres_Impuestos_Fichero() {
    std::array<QString, 3> nombres = Nombres_Impuestos;
    if (const std::optional<tasas::ImpuestosFichero> f = tasas::leeFichero(Ruta_Fichero(kFicheroImpuestos))) {
        nombres[1] = f->nombre1.value_or(nombres[1]);
        nombres[2] = f->nombre2.value_or(nombres[2]);
    }
    return nombres;
}

void Lee_Impuestos(const QString& serie, int tipo) {
    Q_UNUSED(serie);
    Q_UNUSED(tipo);
    Lee_Impuestos_Fichero(true);
}

QString Serie_Defecto(db::Base& ventas) {
    return tasas::serieDefecto(ventas);
}

bool faltanImpuestos() {
    if (existeEnDatos(kFicheroImpuestos))
        return false;
    db::Base v = abreBase(QStringLiteral("Ventas.mdb"));
    if (!v.estaAbierta())
        return false;
    // EXISTS answers 0 or 1 whenever the table can be read, so an invalid value means the query
    // failed, which must not pass for an empty table.
    const QVariant hay = v.consultaValor(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Impuestos)"));
    return hay.isValid() && !hay.toBool();
}

QString Serie_Defecto() {
    db::Base ventas = abreBase(QStringLiteral("Ventas.mdb"));
    return ventas.estaAbierta() ? Serie_Defecto(ventas) : QString();
}

void Lee_Impuestos_Serie() {
    db::Base ventas = abreBase(QStringLiteral("Ventas.mdb"));
    if (ventas.estaAbierta())
        Lee_Impuestos_Serie(ventas);
}

void Lee_Impuestos_Serie(db::Base& ventas) {
    const tasas::LecturaSerie l = tasas::impuestosSerie(ventas);
    if (!l.ok)
        return;
    if (!l.fila) {
        Lee_Impuestos_Fichero(true);
        return;
    }
    const tasas::ImpuestosSerie& s = *l.fila;
    Nombres_Impuestos[1] = s.nombre1;
    Tipos_Impuestos[1] = s.tipo1;
    Nombres_Impuestos[2] = s.nombre2;
    if (s.tipo2)
        Tipos_Impuestos[2] = *s.tipo2;
    if (s.retencion)
        Retencion_IRPF = *s.retencion;
}

double baseTicket(double importe) {
    // At a rate of 21, 121 is divided by 1.21 and gives 100; at rate 0 the amount comes back
    // unchanged.
    return importe / (Tipos_Impuestos[1] * 0.01 + 1);
}

constexpr int kDecimalesImporte = 2;

QString Formato_Importe(double importe, double* mostrado) {
    return vb::FormatPuntoDecimales(importe, kDecimalesImporte, mostrado);
}

QString Formato_Importe(float importe) {
    // Passed on as a float: widened to double, 2.675f is about 2.67499995 and would round down to
    // 2.67.
    return vb::FormatPuntoDecimales(importe, kDecimalesImporte);
}

double Redondea_Importe(double importe) {
    // What the text reads back as, made from its digits without the text.
    return vb::ValorDeFormato(importe, kDecimalesImporte);
}

void registraPasoImpuestos() {
    // Only stores the call; the taxes are read when the registered step is run.
    esquema::registraPaso(esquema::kPasoLeeImpuestos, [] { Lee_Impuestos(QString(), 0); });
}

}  // namespace Basico
