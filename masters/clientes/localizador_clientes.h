#pragma once
// The client locator's description (core/dialogos/localizador.h) and the
// receiver that turns its choice into the client record. Plain logic: the
// window, the tests and the document window use the same.
//
// Boxes, in order: name, address, town, province (each contains), the
// telephone (equal to either telephone, the mobile or the fax) and the tax
// id (equal). The key is the code: a choice is found again by it, never by
// the name, so among clients of one name the one picked is the one used.

#include "core/dialogos/localizador.h"
#include "core/dialogos/localizador_receptor.h"
#include "masters/clientes/receptor_cliente.h"

namespace clientesLocalizador {

inline const QString kTitulo = QStringLiteral("Localización de Clientes");
inline const QString kOrdenNombre = QStringLiteral("Nombre");
inline const QString kOrdenPoblacion = QStringLiteral("Población");
inline const QString kOrdenProvincia = QStringLiteral("Provincia");
// Opener keys of the client listing and the client labels (labels and
// listings): their buttons stay disabled until those windows register.
// The labels read the code (column 1) of each row of the grid.
inline const QString kAbreListado = QStringLiteral("frmSelImpClis");
inline const QString kAbreEtiquetas = QStringLiteral("frmEtiquetasClientes");
inline const QString kAvisoRepetido =
    QStringLiteral("Existe más de un cliente con dicho nombre. Seleccione el adecuado.");

// With the code column shown or hidden as the general configuration asks
// for client codes (frmConfGral::Usa_Codigo_Cliente).
localizador::Descripcion descripcion(bool conCodigos);

// Hands a locator's choice to a window that wants the client record whole:
// loads it by the chosen code and passes it on. A client deleted meanwhile
// reaches nobody. The adapter lives as long as the asking window keeps it.
class Adaptador : public localizador::Receptor {
public:
    explicit Adaptador(ReceptorCliente& destino) : m_destino(&destino) {}
    void recibe(int mision, localizador::Via via, const localizador::Eleccion& eleccion) override;

private:
    ReceptorCliente* m_destino;
};

}  // namespace clientesLocalizador
