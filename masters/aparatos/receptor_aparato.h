#pragma once
// How the repair order gets the appliance its client brought in: the
// document window implements the receiver and hands it to the appliance
// chooser, so the choice only reaches the window that asked.
//
// The chooser lives in a later folder: the document window asks for it
// with pideAparato(), which opens it through the opener registry.

#include <QString>

// The appliance texts a repair order keeps in its header.
struct AparatoDocumento {
    QString NSerie;
    QString Tipo;
    QString Marca;
    QString Modelo;

    bool operator==(const AparatoDocumento&) const = default;
};

class ReceptorAparato {
public:
    virtual ~ReceptorAparato() = default;
    // The appliance chosen, or all empty when the client has none.
    virtual void recibeAparato(const AparatoDocumento& aparato) = 0;
    // "Aparato nuevo": the document asks for its repair data itself.
    virtual void aparatoNuevo() = 0;
    // Whether the receiver can take "Aparato nuevo" (the chooser disables
    // the button otherwise).
    virtual bool aceptaAparatoNuevo() const { return true; }
};

namespace receptorAparato {

// The opener key of the chooser.
inline const QString kAbreSeleccion = QStringLiteral("frmSelAparato.Entrar");

// What the chooser serves while pideAparato() runs.
struct Peticion {
    QString cliente;
    ReceptorAparato* receptor = nullptr;
};
const Peticion& peticion();

// Offers the client's appliances to the receiver (the chooser is modal:
// this returns when it has closed). False when no chooser is registered.
bool pideAparato(const QString& cliente, ReceptorAparato& receptor);

}  // namespace receptorAparato
