#include "core/datos/comprueba_bases.h"

#include "core/datos/bases.h"
#include "core/datos/reloj.h"
#include "core/datos/revision_bases.h"
#include "core/datos/rutas.h"
#include "platform/db/transaccion.h"
#include "platform/ui/dialogos.h"

namespace Basico {

namespace {

const QString kTituloAviso = QStringLiteral("Ostrevane");

// The new year's question, after its database was made: every counter to
// zero, or a reminder of where to do it later.
void ofreceContadoresACero(const std::function<int()>& inicioNumeracion) {
    db::Base ventas = abreBase(QStringLiteral("Ventas.mdb"));
    if (!ventas.estaAbierta())
        return;
    // The first row in the order the table keeps them.
    const db::Filas primera =
        ventas.consulta(QStringLiteral("SELECT Contador FROM Contadores ORDER BY rowid LIMIT 1"));
    if (!primera.ok || primera.isEmpty() || primera.first().esNulo(0) || primera.first().valor(0).toDouble() == 0)
        return;
    const int modo = inicioNumeracion ? inicioNumeracion() : 0;
    const bool aCero =
        modo != 0 || ui::dialogos().pregunta(QString::fromUtf8(kPreguntaAnoNuevo), ui::kTituloAtencion,
                                             ui::Icono::Pregunta);
    if (!aCero) {
        ui::dialogos().mensaje(QString::fromUtf8(kAvisoContadores), ui::Icono::Ninguno, kTituloAviso);
        return;
    }
    db::Transaccion t(ventas);
    db::Resultado r = t.inicio();
    if (r && !ventas.ejecuta(QStringLiteral("UPDATE Contadores SET Contador = 0")))
        r = db::Resultado::de(ventas);
    if (r)
        r = t.commit();
    if (!r)
        ui::dialogos().mensaje(QStringLiteral("No se pudieron poner a cero los contadores; conservan su valor.\n") +
                                   r.texto,
                               ui::Icono::Error);
}

}  // namespace

void Comprueba_Bases(const std::function<int()>& inicioNumeracion) {
    QStringList fallos;
    auto crea = [&fallos](const QString& nombre, const std::function<bool(QString*)>& creador) {
        if (existeEnDatos(nombre))
            return false;
        QString error;
        if (creador(&error))
            return true;
        // Another station may have made it meanwhile: that is no failure.
        if (!existeEnDatos(nombre))
            fallos.append(QStringLiteral("%1: %2").arg(Ruta_Fichero(nombre), error));
        return false;
    };
    const int ano = anoActual();
    // A year whose damaged file was set aside is no new year.
    const bool apartado = hayAnoApartado(ano);
    if (crea(nombreBaseAno(ano), [](QString* e) { return Crea_Base_Ano_Antigua(e); }) && !apartado)
        ofreceContadoresACero(inicioNumeracion);
    // The small databases are looked at whatever happened above.
    crea(QStringLiteral("CPostal.mdb"), [](QString* e) { return Crea_CPostal(e); });
    crea(QStringLiteral("Aparatos.mdb"), [](QString* e) { return Crea_Aparatos(e); });
    if (!fallos.isEmpty())
        ui::dialogos().mensaje(QString(kCreacionFallida).arg(fallos.join(u'\n')), ui::Icono::Error);
}

}  // namespace Basico
